#include "game/play/LevelClock.h"

#include <algorithm>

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
    mTimeHandler.SetPaused(true);
}

void LevelClock::StartLevel(float seconds) {
    barImg->SetFill(1);
    mTimeBarAll = seconds;
    for (const Ref<Image>& star : {star1, star2, star3}) star->SetSprite(starBing);
    mStartRecordTime = TimeUtility::Now();
    isStartAllay = mHeld = mStopped = false;
    mAppFlyerHandler.SetPaused(false);
}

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
    mTimeHandler.SetPaused(true);
}

void LevelClock::UpdateTime() {
    const bool counting = GameModel::Ins().StarCounting;
    if (counting) mHeld = false;
    if (isStartAllay && !mStopped) mTimeHandler.SetPaused(!counting);
}

void LevelClock::Stop() {
    mStopped = true;
    mTimeHandler.SetPaused(true);
}

int LevelClock::GetStarCount() const {
    return static_cast<int>(std::count_if(std::begin(kStarFills), std::end(kStarFills),
                                          [this](float needed) { return Fill() >= needed; }));
}

int64_t LevelClock::UsedMilliseconds() const { return TimeUtility::Now() - mStartRecordTime; }

void LevelClock::UpdateTimeBar() {
    if (mGuide.IsActive()) return;
    barImg->SetFill(Fill() - 1 / (mTimeBarAll / kTickSeconds));
    if (Fill() > 0) return;
    Stop();
    onTimeUp.Raise();
}

void LevelClock::SetTimefillAmount() {
    barImg->SetFill(Fill() + (GameModel::Ins().CurLevelID() < kFirstLateLevel ? kRefill : kLateRefill));
}

void LevelClock::SendAppsFlyerEvent() { ReportUsage("On Line Duration", 5, 51); }
