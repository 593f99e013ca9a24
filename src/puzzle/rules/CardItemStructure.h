// One tile. The board, the moved line and the selection share a tile through a CardPtr.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "puzzle/rules/DragDirection.h"

namespace engine {
class Node;
}

class CardItemStructure {
public:
    // The values of `propType`. The second prop is undo with fixed layouts and reset with random ones.
    static constexpr int kNoProp = -1;
    static constexpr int kHintProp = 0;
    static constexpr int kSecondProp = 1;

    // The tile's pooled scene object. The rules never look at it.
    const engine::Ref<engine::Node>& CardObj() const { return mCardObj; }
    // Also finds `EventObj`.
    void SetCardObj(engine::Ref<engine::Node> object);

    // A copy of the record alone: no scene object and no hint direction.
    CardItemStructure Detached() const {
        CardItemStructure copy = *this;
        copy.mCardObj = {};
        copy.EventObj = {};
        copy.SimulateDirection = DragDirection::None;
        return copy;
    }

    engine::Vec2i Cell() const { return {MatrixX, MatrixY}; }
    void SetCell(engine::Vec2i cell) {
        MatrixX = cell.x;
        MatrixY = cell.y;
    }

    // The sprite name of the face.
    std::string Name;
    // The child of the scene object that receives pointer events.
    engine::Ref<engine::Node> EventObj;
    int MatrixX = 0;
    int MatrixY = 0;
    // Where the object rests: the centre of its cell.
    engine::Vec2 originalPosition{0, 0};
    bool canAllay = false;
    // Despite its name, true when the tile CAN move.
    bool cantMove = false;
    int value = 0;
    int propType = kNoProp;
    // Identifies a matchable tile within its layer, across moves and copies; -1 for other tiles.
    int initID = 0;
    // Left by the hint search on a partner: the way in which the other tile must be dragged.
    DragDirection SimulateDirection = DragDirection::None;

private:
    engine::Ref<engine::Node> mCardObj;
};

using CardPtr = std::shared_ptr<CardItemStructure>;
// As a pair list, entries 2i and 2i + 1 are one pair, and a tile may be in several pairs.
using CardList = std::vector<CardPtr>;
