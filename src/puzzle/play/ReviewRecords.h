// What a move did, in a form that outlives its tiles: for chain waves, the undo and the replay.
#pragma once

#include <vector>

#include "puzzle/rules/Board.h"

// One tile.
struct ReviewCardDt {
    int initID = 0;
    // Where it rested.
    engine::Vec2 localPos{0, 0};
    // Eliminated by the action itself, not by a wave.
    bool isAllay = false;
    bool isDragCard = false;
    int cardValue = 0;
};

using ReviewCards = std::vector<ReviewCardDt>;

// One action. Every list but the first holds pairs, two entries each.
struct ReviewLayoutDt {
    // The dragged tile first, then those it pushed.
    ReviewCards moveCardList;
    ReviewCards allayCardList;
    std::vector<ReviewCards> autoAllayCardList;
    // A pair chosen by two taps, with no move.
    bool isClickAllay = false;
};

// These note in a record the line that has landed, the pairs that vanish at once, and the next wave.
void MoveCardRiewRecord(const CardList& moveList, ReviewLayoutDt& reviewLayoutDt);
void AllayCardRiewRecord(const CardList& pairs, ReviewLayoutDt& reviewLayoutDt);
void RecordWave(const CardList& pairs, ReviewLayoutDt& reviewLayoutDt);

// A deep copy whose tiles carry no props, so that nothing is earned on it.
Board GetCopyReviewLayoutByRecordLayout(const Board& record);

// The board's matchable tiles with those identities, in the same order; a missing one adds nothing.
CardList GetCardsByReviewLayoutDt(const Board& board, const ReviewCards& records);
// The same for a list of pairs, two entries each: a pair with a tile missing adds nothing, so that the
// tiles after it stay paired as they were recorded.
CardList GetPairsByReviewLayoutDt(const Board& board, const ReviewCards& pairs);
