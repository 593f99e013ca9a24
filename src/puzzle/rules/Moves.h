// Whole moves without a scene: which drags stand, which one the hint means, and what follows a drag.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/rules/Board.h"

// A drag of the tile on `cell` by a whole number of cells.
struct Drag {
    engine::Vec2i cell;
    DragDirection direction;
    int cells;

    engine::Vec2i Target() const { return cell + CellStep(direction) * cells; }
    bool operator==(const Drag&) const = default;
};

// What vanishes once a moved line has settled, as pair lists of the board's own tiles.
struct Landing {
    // Every facing pair at that moment. The landing is graded by these.
    CardList facing;
    // Those that vanish at once. Pairs that share their face with another pair wait for the first wave.
    CardList eliminated;
    // The chain waves, in order.
    std::vector<CardList> waves;
};

// Plans the landing on a board whose line has been moved, and changes nothing. Without `eliminateAtOnce`
// (the single-tile mode) every facing pair waits for the first wave.
Landing PlanLanding(const Board& board, bool eliminateAtOnce = true);

// Every drag that would not slide back, row by row.
std::vector<Drag> PairingDrags(const Board& board);

// The drag that makes the hinted pair; nothing at a dead end or on a cleared board.
std::optional<Drag> HintedDrag(const Board& board);

// Moves the line and removes the landing's pairs and all its waves. A drag that is too long or makes no pair
// answers nothing and leaves the board alone. The tiles' cells change: play on a Snapshot of a live board.
std::optional<Landing> PlayDrag(Board& board, const Drag& drag);
