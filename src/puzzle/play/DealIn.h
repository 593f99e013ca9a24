// The flight of a layer's tiles to their cells when a level starts.
#pragma once

#include <functional>

#include "puzzle/rules/Board.h"

// The values are the debug panel's button numbers.
enum class DealStyle { FromLeft = 1, FromBothSides, FromCorner, AtOnce };

class DealIn {
public:
    // `handler` runs when the bottom right tile has landed, though longer flights may still be under way.
    static void StartGameTween(const Board& list, std::function<void()> handler, DealStyle style,
                               const CellCentres& centres);

private:
    static void ChipsMovePlayerAnim(const Board& list, DealStyle style, bool slowBack,
                                    std::function<void()> handler);
    static CardPtr FindLastCard(const Board& cards);
};
