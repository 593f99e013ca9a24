/*
 * Steps each tween that is not held once per call of Tweens::Advance, then drops those that ended.
 * A state counts its delay, begins, shows its eased share and finally completes, which releases
 * its follower. Any callback may kill tweens, so activity is checked again after each stage.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/Console.h"
#include "engine/Time.h"

namespace engine {

bool TweenState::IsActive() const {
    return !ended && (!target || targetLife) &&
           std::all_of(owners.begin(), owners.end(), [](const auto& owner) { return owner.Get(); });
}

void TweenState::Advance() {
    elapsed += realTime ? Time::RealDelta() : Time::Delta();
    const double running = elapsed - delay;
    if (running + Time::kTolerance < 0 || !Begin()) return;

    const bool endless = loops == Tween::kForever;
    if (!endless && running + Time::kTolerance >= static_cast<double>(duration) * loops) return Complete();
    Show(duration > 0 ? std::max(running, 0.0) / duration : 0);
}

void TweenState::Complete() {
    if (!Begin()) return;
    // An even number of back-and-forth plays finishes where it began. The exact 0 or 1 is shown
    // without easing.
    const bool endsAtStart = loopKind == LoopKind::BackAndForth && loops % 2 == 0;
    show(endsAtStart ? 0 : 1);
    if (onUpdate && IsActive()) onUpdate();
    if (!IsActive()) return;

    // Set before onComplete runs, so a Kill from inside it can't complete this tween again.
    ended = true;
    if (const auto follower = next.lock()) follower->held = false;
    if (onComplete) onComplete();
}

void TweenState::Cancel() {
    ended = true;
    if (const auto follower = next.lock()) follower->Cancel();
}

bool TweenState::Begin() {
    // A filled `show` marks the tween as begun. Completing it during its delay therefore still
    // reads the start value and calls onStart.
    if (show) return true;
    show = begin();
    if (onStart) onStart();
    return IsActive();
}

void TweenState::Show(double laps) {
    const double whole = std::floor(laps);
    const auto share = static_cast<float>(laps - whole);
    // With a duration of 0.5 and 0.6 seconds run, laps is 1.2: the second play is 0.2 through, and
    // going back it shows 0.8.
    const bool returning = loopKind == LoopKind::BackAndForth && std::fmod(whole, 2) == 1;
    show(Eased(ease, returning ? 1 - share : share));
    if (onUpdate && IsActive()) onUpdate();
}

std::vector<std::shared_ptr<TweenState>> Tweens::Of(const Object* target) const {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : mTweens) {
        if (target && tween->target == target && tween->IsActive()) found.push_back(tween);
    }
    return found;
}

void Tweens::Advance() {
    // What a callback starts or releases takes its first step in the next frame.
    std::vector<TweenState*> due;
    for (const auto& tween : mTweens) {
        if (!tween->held) due.push_back(tween.get());
    }
    // The pointers stay valid when a callback adds tweens, since the list grows but the states
    // don't move, and erasing waits until the end.
    for (TweenState* tween : due) {
        if (tween->IsActive() && !Shielded("tween", [&] { tween->Advance(); })) tween->Cancel();
    }

    for (const auto& tween : mTweens) {
        // Cancel also ends the followers of a tween whose target or owner died; otherwise they
        // would stay held for good.
        if (!tween->ended && !tween->IsActive()) tween->Cancel();
    }
    std::erase_if(mTweens, [](const auto& tween) { return tween->ended; });
}

}  // namespace engine
