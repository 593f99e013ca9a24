/*
 * Builds tweens as shared states that Tweens owns and steps, while a Tween handle only watches one
 * through a weak pointer. Each factory wraps its work in a begin function, which runs when the
 * delay has ended, reads the start value and returns the function that shows a share of the way.
 * The modifiers write fields of the state and return the same handle. Then links states into a
 * chain, and tying or killing acts on that whole chain from its first link.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Lerp alone can miss the end value by a rounding error.
template <class T>
T Blend(T from, T to, float share) {
    return share == 1 ? to : Lerp(from, to, share);
}

// Walks the line by length, so long segments take more of the time than short ones. For (0,0),
// (3,0), (3,4) and share 0.5, the length is 7 and left 3.5; the first segment uses 3, and 0.5 / 4
// of the second gives (3, 0.5). There must be at least one point. A share of 1 or more lands
// exactly on the last one, so an ease that overshoots does not pass it.
Vec2 PointAlong(const std::vector<Vec2>& points, float share) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Length(points[i] - points[i - 1]);

    float left = length * share;
    for (size_t i = 1; i < points.size() && share < 1; ++i) {
        const float segment = Length(points[i] - points[i - 1]);
        // Repeated points make segments of no length, which must not become a divisor.
        if (segment > 0 && left < segment) return Lerp(points[i - 1], points[i], left / segment);
        left -= segment;
    }
    return points.back();
}

// Offsets from the resting place, which is also the first and the last.
std::vector<Vec2> Swings(float seconds, const ShakeStyle& style) {
    // Seeded by the frame, so shakes of the same style and length that begin in one frame swing
    // alike.
    Random random(Time::Frame());
    // At least 2, so that some swing lies between the two rests. A vibrato of 10 over 0.5 seconds
    // gives 5: four swings and two rests, thus five equal legs.
    const int count = std::max(2, static_cast<int>(style.vibrato * seconds));
    std::vector<Vec2> swings{{0, 0}};
    float degrees = random.Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        degrees += 180 + random.Range(-style.randomness, style.randomness);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        // With a count of 5, fading gives the four swings 1, 0.8, 0.6 and 0.4 of the strength.
        const float reach = style.strength * (style.fadeOut ? 1 - static_cast<float>(i - 1) / count : 1);
        swings.push_back(Vec2(std::cos(radians), std::sin(radians)) * reach);
    }
    swings.push_back({0, 0});
    return swings;
}

// Completed links vanish once Tweens erases them, so this finds the earliest one that still
// exists. Null gives null.
std::shared_ptr<TweenState> FirstOfChain(std::shared_ptr<TweenState> state) {
    while (auto previous = state ? state->previous.lock() : nullptr) state = std::move(previous);
    return state;
}

}  // namespace

// Tweens must take the state before this returns, because the handle's weak pointer does not keep
// it alive. Nothing is read from the target yet.
Tween::Tween(const Object* target, float seconds, Begin begin) {
    const auto state = std::make_shared<TweenState>();
    state->target = target;
    state->targetLife = target;
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    Tweens::Get().Add(state);
    mState = state;
}

// Needs a target that is not null, as it is dereferenced at once. The getter runs only at begin,
// so a chained tween starts from where the one before it left the value.
template <class Target, class T, class Getter, class Setter>
Tween Tween::Between(const Ref<Target>& target, T to, float seconds, Getter get, Setter set) {
    return Tween(&*target, seconds, [=] {
        const T from = std::invoke(get, *target);
        return [=](float share) { std::invoke(set, *target, Blend(from, to, share)); };
    });
}

Tween Tween::Move(Ref<Node> node, Vec2 position, float seconds) {
    return Between(node, position, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::MoveX(Ref<Node> node, float x, float seconds) {
    return Between(
        node, x, seconds, [](Node& n) { return n.Position().x; },
        [](Node& n, float value) {
            // The other coordinate is read afresh at each step, so MoveX and MoveY can run
            // together on one node.
            n.SetPosition({value, n.Position().y});
        });
}

Tween Tween::MoveY(Ref<Node> node, float y, float seconds) {
    return Between(
        node, y, seconds, [](Node& n) { return n.Position().y; },
        [](Node& n, float value) {
            n.SetPosition({n.Position().x, value});
        });
}

Tween Tween::MoveAnchored(Ref<Node> node, Vec2 position, float seconds) {
    return Between(node, position, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Tween::MoveInWorld(Ref<Node> node, Vec2 position, float seconds) {
    return Between(node, position, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Tween::Along(const Ref<Node>& node, std::vector<Vec2> points, float seconds, Vec2 (Node::*get)() const,
                   void (Node::*set)(Vec2)) {
    return Tween(&*node, seconds, [=]() mutable {
        // Changes the captured list, which works because begin runs once per tween. The function
        // returned below copies the list with the start already in front.
        points.insert(points.begin(), (*node.*get)());
        return [=](float share) { (*node.*set)(PointAlong(points, share)); };
    });
}

Tween Tween::Path(Ref<Node> node, std::vector<Vec2> points, float seconds) {
    return Along(node, std::move(points), seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::PathInWorld(Ref<Node> node, std::vector<Vec2> points, float seconds) {
    return Along(node, std::move(points), seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Tween::Scale(Ref<Node> node, float scale, float seconds) {
    return Scale(node, Vec2(scale, scale), seconds);
}

Tween Tween::Scale(Ref<Node> node, Vec2 scale, float seconds) {
    return Between(node, scale, seconds, &Node::Scale, [](Node& n, Vec2 value) { n.SetScale(value); });
}

Tween Tween::Rotate(Ref<Node> node, float degrees, float seconds) {
    return Between(node, degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Tween::Shake(Ref<Node> node, float seconds, ShakeStyle style) {
    return Swing(node, seconds, style, [node, snapping = style.snapping] {
        // The rest is read at begin and each offset is added to it, not to the current position.
        // Errors therefore don't build up, and the last offset of zero brings the node back.
        return [=, rest = node->Position()](Vec2 offset) {
            node->SetPosition(rest + (snapping ? Vec2(std::round(offset.x), std::round(offset.y)) : offset));
        };
    });
}

Tween Tween::ShakeAngles(Ref<Node> node, float seconds, ShakeStyle style) {
    return Swing(node, seconds, style, [node] {
        return [=, rest = node->Angles()](Vec2 offset) {
            // The third angle takes the offset's x, while the first two share its y.
            node->SetAngles(rest + Vec3(offset.y, offset.y, offset.x));
        };
    });
}

Tween Tween::ShakeScale(Ref<Node> node, float seconds, ShakeStyle style) {
    return Swing(node, seconds, style, [node] {
        return [=, rest = node->Scale()](Vec2 offset) { node->SetScale(rest + offset); };
    });
}

Tween Tween::Swing(const Ref<Node>& node, float seconds, ShakeStyle style,
                   std::function<std::function<void(Vec2)>()> readRest) {
    const auto begin = [=] {
        return [show = readRest(), swings = Swings(seconds, style)](float share) {
            const float place = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(swings.size() - 1);
            // Six points make five legs: share 0.5 gives place 2.5, halfway along the leg from
            // point 2. The cap keeps share 1 on the last leg, with a remainder of 1, so Blend
            // gives the exact rest.
            const size_t index = std::min(static_cast<size_t>(place), swings.size() - 2);
            show(Blend(swings[index], swings[index + 1], place - static_cast<float>(index)));
        };
    };
    // Replaces the default ease, which would make the early swings faster than the late ones.
    return Tween(&*node, seconds, begin).With(Ease::Linear);
}

Tween Tween::Tint(Ref<Graphic> graphic, Color color, float seconds) {
    return Between(graphic, color, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

Tween Tween::Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return Between(
        graphic, alpha, seconds, [](Graphic& g) { return g.GetColor().a; }, &Graphic::SetAlpha);
}

Tween Tween::Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Between(group, alpha, seconds, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

Tween Tween::Fade(Ref<Node> node, float alpha, float seconds) {
    // The group wins when the node has both. A node with neither can't be faded, since Between
    // dereferences what it is given.
    if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>()) return Fade(group, alpha, seconds);
    return Fade(node->Get<Graphic>(), alpha, seconds);
}

Tween Tween::Value(const Object* target, float from, float to, float seconds,
                   std::function<void(float)> set) {
    // Does not go through Between, so the target may be null.
    return Tween(target, seconds, [=] { return [=](float share) { set(Blend(from, to, share)); }; });
}

Tween Tween::Pause(const Object* target, float seconds) {
    return Value(target, 0, 0, seconds, [](float) {});
}

// Does nothing once the state is gone. A running tween takes the new value at its next step, as
// the fields are read afresh each time.
template <class T>
Tween Tween::Set(T TweenState::*field, T value) const {
    if (const auto state = mState.lock()) *state.*field = std::move(value);
    return *this;
}

Tween Tween::After(float delay) const { return Set(&TweenState::delay, delay); }

Tween Tween::With(Ease ease) const { return Set(&TweenState::ease, ease); }

Tween Tween::Loops(int count, LoopKind kind) const {
    // Any negative count means forever, and 0 becomes 1.
    return Set(&TweenState::loops, count < 0 ? kForever : std::max(count, 1))
        .Set(&TweenState::loopKind, kind);
}

Tween Tween::InRealTime() const { return Set(&TweenState::realTime, true); }

Tween Tween::TiedTo(const Object* owner) const {
    // Starts from the first link, so those before this one are tied as well. A null owner counts
    // as dead.
    for (auto link = FirstOfChain(mState.lock()); link; link = link->next.lock())
        link->owners.push_back(owner);
    return *this;
}

Tween Tween::OnStart(std::function<void()> call) const { return Set(&TweenState::onStart, std::move(call)); }

Tween Tween::OnUpdate(std::function<void()> call) const {
    return Set(&TweenState::onUpdate, std::move(call));
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return Set(&TweenState::onComplete, std::move(call));
}

Tween Tween::Then(Tween next) const {
    const auto state = mState.lock();
    const auto follower = FirstOfChain(next.mState.lock());
    // With nothing left to wait for, `next` is not held and runs on its own.
    if (!state || !follower || state->ended) return next;

    // The owners pass to the whole chain of `next`, so the death of one ends the followers too.
    for (const auto& owner : state->owners) next.TiedTo(owner.Get());
    // The first link of `next` is the one held, so a chain built beforehand can be appended whole.
    // Complete lifts the hold.
    follower->held = true;
    follower->previous = state;
    state->next = follower;
    return next;
}

bool Tween::IsActive() const {
    const auto state = mState.lock();
    return state && state->IsActive();
}

void Tween::Kill(bool complete) const {
    const auto first = FirstOfChain(mState.lock());
    for (auto link = first; link && complete; link = link->next.lock()) {
        // Links complete in chain order, even those still held. An endless one has no end to jump
        // to, so it is only cancelled, without its OnComplete.
        if (link->IsActive() && link->loops != kForever) link->Complete();
    }
    if (first) first->Cancel();
}

void Tween::KillAllOf(const Object* target, bool complete) {
    // A copy of the list, so callbacks run by Complete may add tweens during the loop. Those new
    // ones are not in it and so are not cancelled directly.
    const auto tweens = Tweens::Get().Of(target);
    for (const auto& tween : tweens) {
        if (complete && tween->IsActive() && tween->loops != kForever) tween->Complete();
    }
    // Cancelling reaches the followers too, even where they animate another target.
    for (const auto& tween : tweens) tween->Cancel();
}

// Tweens that are delayed or held count too. A null target answers false.
bool Tween::HasAny(const Object* target) { return !Tweens::Get().Of(target).empty(); }

}  // namespace engine
