// The puzzle as it is played on a screen. It owns the parts; each knows only those listed above it.
#pragma once

#include "puzzle/play/AutoPlay.h"
#include "puzzle/play/Props.h"

struct Puzzle {
    // `root` is the play screen's.
    Puzzle(const engine::Ref<engine::Node>& root, PlayHost& host);

    PlayBoard board;
    MoveHistory history;
    PropBar propBar;
    Elimination elimination;
    Grading grading;
    MoveCommit commit;
    TileInput input;
    Props props;
    AutoPlay autoPlay;
};
