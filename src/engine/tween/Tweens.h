// Advances the running tweens. Callers make them through Tween.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Service.h"
#include "engine/tween/Tween.h"

namespace engine {

// All that one tween knows, shared between Tweens, which keeps it alive, and the handles, which
// only watch it.
struct TweenState {
    // Tells a tween made without a target from one whose target has died, which targetLife alone
    // can't.
    const Object* target = nullptr;
    Ref<const Object> targetLife;
    std::vector<Ref<const Object>> owners;
    std::function<std::function<void(float)>()> begin;
    // Empty until the tween begins.
    std::function<void(float)> show;
    std::function<void()> onStart, onUpdate, onComplete;
    // Weak, so links never keep each other alive.
    std::weak_ptr<TweenState> previous, next;

    float duration = 0;
    float delay = 0;
    // Includes the delay, and stands still while the tween is held.
    double elapsed = 0;
    Ease ease = Ease::QuadOut;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool realTime = false;
    bool held = false;
    bool ended = false;

    bool IsActive() const;
    void Advance();
    void Complete();
    // Ends this tween and those chained after it.
    void Cancel();

private:
    bool Begin();
    void Show(double laps);
};

class Tweens : public Service<Tweens> {
public:
    void Add(std::shared_ptr<TweenState> tween) { mTweens.push_back(std::move(tween)); }
    std::vector<std::shared_ptr<TweenState>> Of(const Object* target) const;

    void Advance();

private:
    // In the order they were made, which is also the order of their steps.
    std::vector<std::shared_ptr<TweenState>> mTweens;
};

}  // namespace engine
