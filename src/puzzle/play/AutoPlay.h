// A debug aid that plays the last pairs of a board by itself.
#pragma once

#include "puzzle/play/Elimination.h"

class AutoPlay {
public:
    AutoPlay(PlayBoard& board, MoveHistory& history, Elimination& elimination);

    // Makes the hinted pair, if few tiles are left and they can all be cleared.
    void AutoAllay();

    bool isOn = false;

private:
    void MoveCardNode(const CardPtr& g1, const CardPtr& g2);

    PlayBoard& mBoard;
    MoveHistory& mHistory;
    Elimination& mElimination;
};
