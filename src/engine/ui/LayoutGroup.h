// Lines up its node's active children, each at its own size, in a row, a column or a grid.
#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class LayoutGroup : public Component {
public:
    enum class Direction { Row, Column, Grid };
    enum class Align { Start, Center, End };

    // Between neighbours: x in a row, y in a column.
    Vec2 Spacing() const { return mSpacing; }
    // The engine does this before each drawn frame.
    void Arrange();

    void Describe(Fields& fields) override;

protected:
    void Created() override { Arrange(); }
    void Layout() override { Arrange(); }

private:
    Direction mDirection = Direction::Row;
    // Where the block sits along the direction; across it, children are centred.
    Align mAlign = Align::Center;
    Vec2 mSpacing{0, 0};
    int mColumns = 1;
    // Sizes the node to its children.
    bool mFit = false;
};

}  // namespace engine
