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
    int GetStarCount() const;
    // Since the level was built, pauses included.
    int64_t UsedMilliseconds() const;

private:
    void UpdateTimeBar();
    void SetTimefillAmount();
    void SendAppsFlyerEvent();

    const NoviceGuide& mGuide;
    engine::Ref<engine::Image> barImg, star1, star2, star3;
    // The lit star, as the template shows it.
    std::shared_ptr<engine::Sprite> starBing;
    TimerCountHelper::Handle mTimeHandler, mAppFlyerHandler;
    float mTimeBarAll = 120;
    int64_t mStartRecordTime = 0;
    bool isStartAllay = false;
    bool mHeld = false;
    bool mStopped = false;
};
