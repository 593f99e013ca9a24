// What a tile sees along a row or a column: the one walk behind every pair search.
#pragma once

#include "puzzle/rules/Board.h"
#include "puzzle/rules/CardHelp.h"

// With random layouts, tiles pair across a fixed tile.
inline bool BlocksSight(const CardPtr& card) { return card && (CardHelp::isFixedInit || card->cantMove); }

// The tile that `card` would pair with if it stood on `cell` and looked along `step`, or null.
inline const CardPtr* PartnerToward(const Board& board, const CardItemStructure& card, engine::Vec2i cell,
                                    engine::Vec2i step) {
    if (!card.canAllay) return nullptr;
    for (int x = cell.x + step.x, y = cell.y + step.y; board.Contains(x, y); x += step.x, y += step.y) {
        const CardPtr& other = board(x, y);
        if (BlocksSight(other)) return other->canAllay && other->value == card.value ? &other : nullptr;
    }
    return nullptr;
}

// The first tile of any kind beyond `cell` along `step`, or null.
inline const CardPtr* NextCardToward(const Board& board, engine::Vec2i cell, engine::Vec2i step) {
    for (int x = cell.x + step.x, y = cell.y + step.y; board.Contains(x, y); x += step.x, y += step.y) {
        if (const CardPtr& card = board(x, y)) return &card;
    }
    return nullptr;
}

// One cell across a move, toward the higher index.
inline engine::Vec2i StepAcross(DragDirection dir) {
    return IsHorizontal(dir) ? engine::Vec2i{0, 1} : engine::Vec2i{1, 0};
}
