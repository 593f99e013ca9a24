// The time bar and its stars. The bar's fill is the time left; it drains from a level's first pair on.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Image.h"
#include "game/play/NoviceGuide.h"
#include "util/TimerCountHelper.h"

class LevelClock : public engine::Object {
public:
    LevelClock(const engine::Ref<engine::Node>& root, const NoviceGuide& guide);

    engine::Event<> onTimeUp;

    void StartLevel(float seconds);
    // A pair has gone: the bar gains a little, and the first pair starts it.
    void OnPairEliminated();
    // For the pause pop-up; `UpdateTime` lets go again.
    void Hold();
    bool IsHeld() const { return mHeld; }
    // Follows the model's `StarCounting`.
    void UpdateTime();
    // Until the next level.
    void Stop();
    void PauseOnlineReport() { mAppFlyerHandler.SetPaused(true); }

    float Fill() const { return barImg->Fill(); }
    float FullBarSeconds() const { return mTimeBarAll; }
    int GetStarCount() const;
    // Since the level was built, pauses included.
    int64_t UsedMilliseconds() const;

private:
    void UpdateTimeBar();
    // The tick runs late by as much as its frame overshoots, and is re-armed from then: the bar is drained by
    // the running time itself, paused time left out, and the tick falls due at the moment the bar empties.
    void SetRunning(bool running);
    double TakeRunningSeconds();
    // The bar shows the fill in single precision, which over a level's ticks would drift by a frame.
    void SetFill(double fill);
    void SetTimefillAmount();
    void SendAppsFlyerEvent();

    const NoviceGuide& mGuide;
    engine::Ref<engine::Image> barImg, star1, star2, star3;
    // The lit star, as the template shows it.
    std::shared_ptr<engine::Sprite> starBing;
    TimerCountHelper::Handle mTimeHandler, mAppFlyerHandler;
    float mTimeBarAll = 120;
    int64_t mStartRecordTime = 0;
    double mFill = 1;
    // Running seconds not yet drained from the bar, and the game time from which more have run, if running.
    double mUndrained = 0;
    double mRunningSince = 0;
    bool mRunning = false;
    bool isStartAllay = false;
    bool mHeld = false;
    bool mStopped = false;
};
