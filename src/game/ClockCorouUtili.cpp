#include "game/ClockCorouUtili.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

namespace {

// With this little left, the time counts as up.
constexpr double kLastMoment = 0.3f;
constexpr double kTextInterval = 0.2, kImageInterval = 0.1;

constexpr double kShakeFrom = 3;
constexpr float kShakeSeconds = 1;
constexpr ShakeStyle kRattle{.strength = 25, .vibrato = 300, .randomness = 45};
constexpr ShakeStyle kThrob{.strength = 0.2f, .vibrato = 5, .randomness = 25};

double SecondsLeft(TimeUtility::DateTime start, int time) {
    return time - std::chrono::duration<double>(TimeUtility::LocalNow() - start).count();
}

// A countdown that is over at once has called its action by now, which may have started the next one or
// destroyed the clock that holds `slot`.
void Run(Routine routine, RoutineHandle& slot) {
    const RoutineHandle started = SimpleRoutineMgr::Ins().StartRoutine(std::move(routine));
    if (started.IsRunning()) slot = started;
}

}  // namespace

ClockCorouUtili::ClockCorouUtili(const Ref<Text>& text) : ClockCorouUtili(text, text->GetNode()->Parent()) {}

ClockCorouUtili::ClockCorouUtili(const Ref<Image>& image)
    : m_ImgClock(image), _trParent(image->GetNode()->Parent()) {}

ClockCorouUtili::ClockCorouUtili(Ref<Text> text, Ref<Node> parent)
    : m_ClockText(std::move(text)), _trParent(std::move(parent)) {}

ClockCorouUtili::~ClockCorouUtili() {
    for (const RoutineHandle& routine : {ClockCorou, ShakeCorou, FaguangKuangCorou}) routine.Stop();
}

void ClockCorouUtili::StartCounDown(DateTime now, int time, bool isShake, Action onHandler) {
    Run(ShowClock(now, time, isShake, std::move(onHandler)), ClockCorou);
}

void ClockCorouUtili::StopClockCorou() {
    std::exchange(ClockCorou, {}).Stop();
    if (!m_ClockText) return;
    _trParent->SetActive(false);
    m_ClockText->SetText("0");
}

void ClockCorouUtili::StartImgCounDown(DateTime now, int time, Action onHandler) {
    Run(FaguangKuangJiShi(now, time, std::move(onHandler)), FaguangKuangCorou);
}

void ClockCorouUtili::StopFaguangKuangCorou() {
    std::exchange(FaguangKuangCorou, {}).Stop();
    if (!m_ImgClock) return;
    m_ImgClock->SetFill(1);
    m_ImgClock->GetNode()->SetActive(false);
}

Routine ClockCorouUtili::ShowClock(DateTime now, int time, bool isShake, Action onHandler) {
    StopClockCorou();
    _trParent->SetActive(true);
    for (double left = SecondsLeft(now, time); left > kLastMoment;) {
        left = SecondsLeft(now, time);
        // After a stall the clock may be far past the end.
        m_ClockText->SetText(std::to_string(std::max(0, static_cast<int>(left))));
        if (isShake) ClockShakeTween(left);
        co_await Seconds(kTextInterval);
    }
    StopClockCorou();
    if (onHandler) onHandler();
}

Routine ClockCorouUtili::FaguangKuangJiShi(DateTime now, int time, Action onHandler) {
    StopFaguangKuangCorou();
    m_ImgClock->GetNode()->SetActive(true);
    for (double left = SecondsLeft(now, time); left > kLastMoment;) {
        left = SecondsLeft(now, time);
        m_ImgClock->SetFill(static_cast<float>(left / time));
        co_await Seconds(kImageInterval);
    }
    // The action may start the next countdown, or destroy this clock.
    const Ref<ClockCorouUtili> self = this;
    FaguangKuangCorou = {};
    if (onHandler) onHandler();
    if (self && m_ImgClock && !FaguangKuangCorou.IsRunning()) m_ImgClock->GetNode()->SetActive(false);
}

void ClockCorouUtili::ClockShakeTween(double remaining) {
    if (remaining <= 0 || remaining > kShakeFrom || ShakeCorou.IsRunning()) return;
    Run(Shake(m_ClockText->GetNode()->Parent(), remaining), ShakeCorou);
}

Routine ClockCorouUtili::Shake(Ref<Node> node, double count) {
    for (int round = 0; round <= count && node; ++round) {
        const Tween rattle = Tween::ShakeAngles(node, kShakeSeconds, kRattle);
        const Tween throb = Tween::ShakeScale(node, kShakeSeconds, kThrob);
        co_await Seconds(kShakeSeconds);
        // The next round takes the node's pose for its rest, so this one must have brought it back.
        rattle.Kill(true);
        throb.Kill(true);
    }
}
