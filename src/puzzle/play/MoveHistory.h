// The undo stack and the replay records of the layer in play, kept in step with each other.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/play/ReviewRecords.h"

class MoveHistory {
public:
    // The bomb and a reset push a snapshot but make no record; so does a failure that finds the stack empty.
    struct Step {
        Board before;
        std::optional<ReviewLayoutDt> record;
    };

    // Pushes a snapshot, before a step changes the board.
    void ExecuteCommand(const Board& board);
    // Notes what the newest step did.
    void Record(ReviewLayoutDt record) { recordCommom.back().record = std::move(record); }
    // There must be one.
    Step TakeNewest();
    void Clear() { recordCommom.clear(); }

    bool IsEmpty() const { return recordCommom.empty(); }
    // Oldest first.
    const std::vector<Step>& Steps() const { return recordCommom; }

private:
    std::vector<Step> recordCommom;
};
