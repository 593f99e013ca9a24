// Deals a board's movable tiles anew over the cells that they hold. It needs no scene.
#pragma once

#include "puzzle/rules/Board.h"

class Reshuffle {
public:
    // Shuffles at least once. After many tries it keeps the last shuffle, with or without a pair.
    static void UntilPairExists(Board& board);
    // One shuffle, which changes the face in the first movable cell. False, with the board as it was,
    // when no other face turns up.
    static bool ResetCardContent(Board& board);
    static bool IsOnlyContainsTheSameCardInCurBoard(const Board& board);
};
