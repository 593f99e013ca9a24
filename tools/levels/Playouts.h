// Plays a board to its end with real moves: by the hints, or by chance.
#pragma once

#include <vector>

#include "engine/Random.h"
#include "puzzle/rules/Board.h"

struct HintedPlay {
    // The pairs that each move took, its chain waves included.
    std::vector<int> pairsByMove;
    int waves = 0;
    // Moves that landed two or more pairs at once.
    int doubles = 0;
    // The `initID` of every tile that was left at the dead end.
    std::vector<int> stuck;
};

HintedPlay PlayByHints(const Board& board);

// How many of `playouts` clear the board when every move is drawn from all the pairing drags.
int CountRandomClears(const Board& board, int playouts, engine::Random& random);
