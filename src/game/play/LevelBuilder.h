// Turns a row of the level table into tiles on the screen, layer by layer, and deals them in.
#pragma once

#include "game/play/OperationArea.h"
#include "puzzle/play/DealIn.h"
#include "puzzle/play/Puzzle.h"
#include "resources/LevelTable.h"

class LevelBuilder {
public:
    LevelBuilder(Puzzle& puzzle, OperationArea& area) : mPuzzle(puzzle), mArea(area) {}

    // The board must have been cleared. The row's last layer is played first.
    void Build(const QXExcelDataClass::chapterItem& row);

    // A size near the given one that a random layout can fill with pairs.
    static engine::Vec2i AdjustWidthHeight(engine::Vec2i size);

    DealStyle mStartTweenType = DealStyle::FromCorner;

private:
    Board CreateCardMatrix(const QXExcelDataClass::chapterItem& row, size_t layer);
    void StartLayoutAnim(bool isLast);
    void AdjustLayoutScale() const;

    Puzzle& mPuzzle;
    OperationArea& mArea;
};
