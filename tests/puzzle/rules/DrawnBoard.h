// Boards as text: rows are split by "/", a letter is a face, "." is empty, "#" a barrier and "o" a blank.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "puzzle/rules/Board.h"
#include "puzzle/rules/CommonConfig.h"

namespace drawn {

inline constexpr engine::Vec2 kCell{80, 92};
inline constexpr int kKeyOfA = 101;
// In the order of their keys.
inline constexpr std::string_view kNonFaces = "o#.";

inline CellCentres CentresOf(const Board& board) {
    return MakeCellCentres(board.Width(), board.Height(), kCell);
}

inline Board Parse(std::string_view drawing) {
    std::vector<int> keys;
    for (char cell : drawing) {
        if (cell == '/') continue;
        const size_t nonFace = kNonFaces.find(cell);
        keys.push_back(nonFace == kNonFaces.npos ? kKeyOfA + cell - 'A' : kBlankKey + nonFace);
    }
    const int height = std::ranges::count(drawing, '/') + 1;
    Board board = MakeBoard({static_cast<int>(keys.size()) / height, height}, keys);
    const CellCentres centres = CentresOf(board);
    for (const CardPtr& card : board) {
        if (card) card->originalPosition = centres[card->Cell()];
    }
    return board;
}

inline char Letter(const CardPtr& card) {
    if (!card) return '.';
    return card->value < kKeyOfA ? kNonFaces[card->value - kBlankKey] : 'A' + card->value - kKeyOfA;
}

inline std::string Text(const Board& board) {
    std::string text;
    for (int y = 0; y < board.Height(); ++y) {
        if (y > 0) text += '/';
        for (int x = 0; x < board.Width(); ++x) text += Letter(board(x, y));
    }
    return text;
}

// Each tile as its letter, column and row: "A00 A20".
inline std::string Text(const CardList& cards) {
    std::string text;
    for (const CardPtr& card : cards) {
        text += fmt::format("{}{}{}{}", text.empty() ? "" : " ", Letter(card), card->MatrixX, card->MatrixY);
    }
    return text;
}

}  // namespace drawn
