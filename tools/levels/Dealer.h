// Finds the board of one level by local search. It swaps tiles until the hints clear the board, then goes on
// swapping, among boards that the hints clear, until random play clears it as often as the plan asks.
#pragma once

#include <optional>
#include <vector>

#include "LevelPlan.h"
#include "Playouts.h"

class Dealer {
public:
    Dealer(const LevelPlan& plan, engine::Random& random) : mPlan(plan), mRandom(random) {}

    // A board whose faces are the first keys of the catalogue. Throws when the outline yields none.
    Board Deal();

private:
    struct Candidate {
        Board board;
        // How far its clear rate lies from the plan's.
        double miss;
    };

    Board Scatter();
    // A copy with the tile `initID` and a random other tile exchanged, and still no facing pair.
    Board Swapped(const Board& board, int initID);
    std::optional<Board> MakeClearable(Board board);
    Candidate Tune(Board board);
    bool IsWorthPlaying(const Board& board, const HintedPlay& play) const;
    // Measures in ever larger rounds, and gives up as soon as the board looks no better than `toBeat`.
    std::optional<double> Miss(const Board& board, double toBeat);
    int Draw(size_t count) { return mRandom.Range(0, static_cast<int>(count)); }

    const LevelPlan& mPlan;
    engine::Random& mRandom;
    std::vector<engine::Vec2i> mCells;
    int mPlayouts = 0;
};
