// How far a dragged tile can go, and what it pushes.
#pragma once

#include <vector>

#include "puzzle/rules/Board.h"

class CardMoveHelp {
public:
    // Stands for a fixed tile in the list given to `GetDirctionMaxCount`.
    static constexpr int kBlocked = -1;

    // The length in cells of the first run of empty cells ahead of a tile, past any movable tiles.
    static int GetFreeCells(const CardItemStructure& card, DragDirection dir, const Board& board);
    // The same in canvas units.
    static float GetDirectionMaxMove(const CardPtr& g1, DragDirection dic, engine::Vec2 cellSize,
                                     const Board& board);
    // The length of the first unbroken run in a list of the empty rows or columns ahead.
    static int GetDirctionMaxCount(const std::vector<int>& list, DragDirection dir);

    // The tile, then the movable tiles that follow it without a gap. Blanks are pushed like faces.
    static CardList GetPushedLine(const CardItemStructure& card, DragDirection dir, const Board& board);
};
