/*
 * Stacks copies of the board; the newest is moved out before its entry is popped.
 */
#include "puzzle/play/MoveHistory.h"

void MoveHistory::ExecuteCommand(const Board& board) { recordCommom.push_back({Snapshot(board)}); }

MoveHistory::Step MoveHistory::TakeNewest() {
    Step newest = std::move(recordCommom.back());
    recordCommom.pop_back();
    return newest;
}
