// All that the play screen is made of. Each part knows only those listed above it, and asks for anything
// else through an event.
#pragma once

#include "game/play/DebugPanel.h"
#include "game/play/OpeningAnimation.h"
#include "game/play/ReplayPlayer.h"

struct PlayParts {
    PlayParts(const engine::Ref<engine::Node>& root, PlayHost& host);

    Puzzle puzzle;
    OperationArea area;
    LevelBuilder builder;
    GuideGesture gesture;
    NoviceGuide guide;
    LevelClock clock;
    IdleHint idleHint;
    LevelEnd levelEnd;
    ReplayPlayer replay;
    OpeningAnimation opening;
    DebugPanel debugPanel;
};
