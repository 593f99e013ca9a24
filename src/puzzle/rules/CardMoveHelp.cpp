/*
 * Measures how far a dragged tile can go and gathers the movable tiles it pushes, reading the
 * board without changing it.
 */
#include "puzzle/rules/CardMoveHelp.h"

using engine::Vec2i;

// With the tile in column 0, a movable one in column 1, columns 2 and 3 empty and another in
// column 4, a drag to the Right has 2 cells of room.
int CardMoveHelp::GetFreeCells(const CardItemStructure& card, DragDirection dir, const Board& board) {
    if (!card.cantMove || (!IsHorizontal(dir) && !IsVertical(dir))) return 0;
    const Vec2i step = CellStep(dir);
    int room = 0;
    for (int x = card.MatrixX + step.x, y = card.MatrixY + step.y; board.Contains(x, y);
         x += step.x, y += step.y) {
        const CardPtr& ahead = board(x, y);
        if (!ahead) {
            // Movable tiles before the gap are pushed along, so they are passed over; once the gap
            // has begun, the next tile of any kind ends it.
            ++room;
        } else if (room > 0 || !ahead->cantMove) {
            break;
        }
    }
    return room;
}

float CardMoveHelp::GetDirectionMaxMove(const CardPtr& g1, DragDirection dic, engine::Vec2 cellSize,
                                        const Board& board) {
    return GetFreeCells(*g1, dic, board) * (IsVertical(dic) ? cellSize.y : cellSize.x);
}

// Indices must fall by one for Up and Left and rise by one otherwise: {4, 3, 1} with Left gives 2.
int CardMoveHelp::GetDirctionMaxCount(const std::vector<int>& list, DragDirection dir) {
    const int step = dir == DragDirection::Up || dir == DragDirection::Left ? -1 : 1;
    int count = 0;
    for (int index : list) {
        if (index == kBlocked || index != list.front() + step * count) break;
        ++count;
    }
    return count;
}

CardList CardMoveHelp::GetPushedLine(const CardItemStructure& card, DragDirection dir, const Board& board) {
    CardList line;
    if (!IsHorizontal(dir) && !IsVertical(dir)) return line;
    // A tile that cannot move itself gives an empty line.
    for (Vec2i cell = card.Cell(); board.Contains(cell) && board[cell] && board[cell]->cantMove;
         cell += CellStep(dir)) {
        line.push_back(board[cell]);
    }
    return line;
}
