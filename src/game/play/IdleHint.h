// Shows a possible move, free of charge, when the player has left the board alone for a while.
#pragma once

#include "game/play/LevelClock.h"
#include "game/play/NoviceGuide.h"

class IdleHint : public engine::Object {
public:
    IdleHint(const PlayBoard& board, GuideGesture& gesture, const NoviceGuide& guide,
             const LevelClock& clock);

    // In seconds; it grows with the level number.
    static float GetTipInterval(int levelID);

    bool IsTiping() const { return isTiping; }
    // Starts the wait anew, unless the hand is showing.
    void RestartRecordTipTime();
    // When play goes on after a pause.
    void OpenTipTimer() { RestartRecordTipTime(); }
    // Ends the wait and takes the hand away, unless it is the guide's. The tint stays.
    void CloseTipAnim();

private:
    void Show();

    const PlayBoard& mBoard;
    GuideGesture& mGesture;
    const NoviceGuide& mGuide;
    const LevelClock& mClock;
    TimerCountHelper::Handle tipTimer;
    bool isTiping = false;
};
