/*
 * Drains a time bar by the game time that has really run and raises onTimeUp when it is empty.
 * StartLevel fills the bar, the first pair after the tutorial starts the drain, and from then on
 * UpdateTime follows the model's StarCounting until Stop. Starting and pausing go through
 * SetRunning, which saves the seconds run so far, so a pause between two ticks loses nothing. The
 * star count is read off the same fill.
 */
#include "game/play/LevelClock.h"

#include <algorithm>

#include "engine/Time.h"
#include "game/GameModel.h"
#include "game/UsageReport.h"
#include "util/TimeUtility.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr float kOnlineReportSeconds = 60;
constexpr int kFirstLateLevel = 151;
constexpr float kRefill = 0.02f, kLateRefill = 0.015f;
// The fill that each star needs.
constexpr float kStarFills[] = {0.25f, 0.5f, 0.75f};

}  // namespace

LevelClock::LevelClock(const Ref<Node>& root, const NoviceGuide& guide)
    : mGuide(guide),
      barImg(root->Keyed("barImg")->Get<Image>()),
      star1(root->Keyed("star1")->Get<Image>()),
      star2(root->Keyed("star2")->Get<Image>()),
      star3(root->Keyed("star3")->Get<Image>()),
      starBing(star1->GetSprite()) {
    TimerCountHelper::In(kTickSeconds, {this, &LevelClock::UpdateTimeBar}, TimerCountHelper::kEndless,
                         &mTimeHandler);
    TimerCountHelper::In(kOnlineReportSeconds, {this, &LevelClock::SendAppsFlyerEvent},
                         TimerCountHelper::kEndless, &mAppFlyerHandler);
    SetRunning(false);
}

void LevelClock::StartLevel(float seconds) {
    SetFill(1);
    mTimeBarAll = seconds;
    for (const Ref<Image>& star : {star1, star2, star3}) star->SetSprite(starBing);
    mStartRecordTime = TimeUtility::Now();
    isStartAllay = mHeld = mStopped = false;
    // A level started while the tick runs drains from its start.
    TakeRunningSeconds();
    mTimeHandler.SetInterval(kTickSeconds);
    mAppFlyerHandler.SetPaused(false);
}

// The bar gains its refill whether or not the drain has started. If the first pair falls while the
// clock is held, the start is noted but StarCounting stays false, and a later UpdateTime sets the
// bar going.
void LevelClock::OnPairEliminated() {
    if (!isStartAllay && mGuide.IsTutorialOver()) {
        isStartAllay = true;
        GameModel::Ins().StarCounting = !mHeld;
        UpdateTime();
    }
    SetTimefillAmount();
}

void LevelClock::Hold() {
    GameModel::Ins().StarCounting = false;
    mHeld = true;
    SetRunning(false);
}

void LevelClock::UpdateTime() {
    const bool counting = GameModel::Ins().StarCounting;
    if (counting) mHeld = false;
    // Before the first pair and after Stop, a change of StarCounting does not start the drain.
    if (isStartAllay && !mStopped) SetRunning(counting);
}

void LevelClock::Stop() {
    mStopped = true;
    SetRunning(false);
}

int LevelClock::GetStarCount() const {
    // A fill equal to a threshold earns its star: 0.5 gives two, 0.49 gives one.
    return static_cast<int>(std::count_if(std::begin(kStarFills), std::end(kStarFills),
                                          [this](float needed) { return Fill() >= needed; }));
}

int64_t LevelClock::UsedMilliseconds() const { return TimeUtility::Now() - mStartRecordTime; }

void LevelClock::UpdateTimeBar() {
    // Taken before the guide is asked, so that seconds that ran during a guide stage are dropped
    // and not drained in one go afterwards.
    const double ran = TakeRunningSeconds();
    if (mGuide.IsActive()) return;
    SetFill(mFill - ran / mTimeBarAll);
    // What is left of the bar is less than a tick's time only at its very end, which is then the next tick.
    const double left = mFill * mTimeBarAll;
    if (left > Time::kTolerance) {
        // With 0.04 seconds left the next tick comes after 0.04 and not 0.1, so time is up when
        // the bar is empty.
        mTimeHandler.SetInterval(static_cast<float>(std::min<double>(kTickSeconds, left)));
        return;
    }
    SetFill(0);
    mTimeHandler.SetInterval(kTickSeconds);
    // The clock is stopped before the event goes out, so its listeners find it at rest.
    Stop();
    onTimeUp.Raise();
}

void LevelClock::SetRunning(bool running) {
    // This has to come before mRunning changes, as the sum depends on the old state. A hold 0.03
    // seconds after a tick keeps 0.03 here, and the next tick drains it along with its own time.
    mUndrained = TakeRunningSeconds();
    mRunning = running;
    mTimeHandler.SetPaused(!running);
}

double LevelClock::TakeRunningSeconds() {
    const double now = Time::Game();
    const double ran = mUndrained + (mRunning ? now - mRunningSince : 0);
    mUndrained = 0;
    mRunningSince = now;
    return ran;
}

void LevelClock::SetTimefillAmount() {
    // On a bar of 120 seconds a pair gives back 2.4 seconds up to level 150 and 1.8 from level
    // 151. SetFill cuts off what would go beyond a full bar.
    SetFill(mFill + (GameModel::Ins().CurLevelID() < kFirstLateLevel ? kRefill : kLateRefill));
}

void LevelClock::SetFill(double fill) {
    mFill = std::clamp(fill, 0.0, 1.0);
    barImg->SetFill(static_cast<float>(mFill));
}

void LevelClock::SendAppsFlyerEvent() { ReportUsage("On Line Duration", 5, 51); }
