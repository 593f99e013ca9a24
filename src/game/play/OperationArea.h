// What lies under the tiles: a grid cell for every place where one can stand, and the frame around them.
// Both are built for a level's first board and stay through its layers.
#pragma once

#include <vector>

#include "puzzle/play/PlayBoard.h"

class OperationArea {
public:
    OperationArea(const engine::Ref<engine::Node>& root, const PlayBoard& board);

    void CreateOperationAreaBox() const;
    void CreateGrid() const;
    void SetScale(float scale) const;

    // Not in use: works out a dotted outline for each layer, and draws the first.
    void InitOperationAreaDottedBox();
    // Draws the next layer's dotted outline, if any were worked out.
    void CreateOperationCurAreaDottedBox();

private:
    using Polyline = std::vector<engine::Vec2>;
    struct Side;

    bool IsOpen(engine::Vec2i cell) const;
    void CreatePartialBoxByCard(engine::Vec2i cell) const;
    void CreatePartialBoxByDir(const Side& side, engine::Vec2i cell) const;
    void CreatePartialBox(const Side& side, int graphicId, engine::Vec2i cell) const;
    void SleepAllArea() const;
    void Place(engine::Node& piece, engine::Vec2 position) const;

    const PlayBoard& mBoard;
    engine::Ref<engine::Node> mGrids, mGraphicalOperation, mOperationAreaGroup;
    // One group of lines for each layer; the next to be drawn is the last.
    std::vector<std::vector<Polyline>> mTotalAreasPoints;
};
