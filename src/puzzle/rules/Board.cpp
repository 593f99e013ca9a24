/*
 * Builds, copies and changes the grid of tiles. A tile also stores its own cell, so whatever moves
 * it must update grid and tile together.
 */
#include "puzzle/rules/Board.h"

#include "puzzle/rules/CardHelp.h"

CellCentres MakeCellCentres(int width, int height, engine::Vec2 cellSize, engine::Vec2 centre) {
    // Four columns of width 10 around 0 start at -15 and end at 15. Row 0 is the top one, as y
    // points up.
    const float left = centre.x - cellSize.x * (width - 1) / 2;
    const float top = centre.y + cellSize.y * (height - 1) / 2;
    CellCentres centres(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) centres(x, y) = {left + cellSize.x * x, top - cellSize.y * y};
    }
    return centres;
}

Board MakeBoard(const std::vector<int>& layout, const std::vector<int>& keys) {
    Board board = CardHelp::GetCardArrange(layout, keys);
    for (CardPtr& card : board) {
        if (card->value == kEmptyKey) card = nullptr;
    }
    return board;
}

Board Snapshot(const Board& board) {
    Board copy = board;
    for (CardPtr& card : copy) {
        // Only the pointer in the copy is replaced; the source keeps its tiles.
        if (card) card = std::make_shared<CardItemStructure>(card->Detached());
    }
    return copy;
}

void ShiftLine(Board& board, const CardList& line, engine::Vec2i shift) {
    // The leading tile goes first, so that each tile finds its new cell vacated.
    for (auto card = line.rbegin(); card != line.rend(); ++card) {
        const engine::Vec2i from = (*card)->Cell();
        // Shifting tiles at 2 and 3 by one moves 3 to 4, then 2 to 3. The other way round,
        // clearing cell 3 would wipe the tile just put there.
        board[from] = nullptr;
        board[from + shift] = *card;
        (*card)->SetCell(from + shift);
    }
}

void RemoveCards(Board& board, const CardList& cards) {
    for (const CardPtr& card : cards) board[card->Cell()] = nullptr;
}
