// Animation of one value over time. A tween starts when it is made and dies with its target:
//
//     Tween::Scale(flag, 1.2f, 0.3f).After(0.1f)
//         .Then(Tween::Scale(flag, 1.0f, 0.4f).After(0.2f))
//         .Then(Tween::Fade(flag, 0.0f, 1.0f));
//
// It runs on game time with quadratic ease-out, also on an inactive node, and reads its start value
// when its delay ends. Even one of no duration waits for the next tween step.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Node;
struct TweenState;

struct ShakeStyle {
    // The farthest swing: in units, degrees or scale.
    float strength = 1;
    // Swings a second.
    int vibrato = 10;
    // How far, in degrees, each swing strays from straight back.
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};

enum class LoopKind { Restart, BackAndForth };

// A handle; dropping it leaves the tween running. Every operation on an empty one does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // These target the node.
    static Tween Move(Ref<Node> node, Vec2 position, float seconds);
    static Tween MoveX(Ref<Node> node, float x, float seconds);
    static Tween MoveY(Ref<Node> node, float y, float seconds);
    static Tween MoveAnchored(Ref<Node> node, Vec2 position, float seconds);
    static Tween MoveInWorld(Ref<Node> node, Vec2 position, float seconds);
    // From where the node is, straight through each point, at an even pace before easing.
    static Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds);
    static Tween PathInWorld(Ref<Node> node, std::vector<Vec2> points, float seconds);
    static Tween Scale(Ref<Node> node, float scale, float seconds);
    static Tween Scale(Ref<Node> node, Vec2 scale, float seconds);
    static Tween Rotate(Ref<Node> node, float degrees, float seconds);
    static Tween Shake(Ref<Node> node, float seconds, ShakeStyle style = {});
    static Tween ShakeAngles(Ref<Node> node, float seconds, ShakeStyle style);
    static Tween ShakeScale(Ref<Node> node, float seconds, ShakeStyle style);

    // These target the graphic or the group; for a node, its group or else its graphic.
    static Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
    static Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
    static Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
    static Tween Fade(Ref<Node> node, float alpha, float seconds);

    // Any number. With a null target it runs until it ends or is killed.
    static Tween Value(const Object* target, float from, float to, float seconds,
                       std::function<void(float)> set);
    // Changes nothing: a pause in a chain, or a timer that dies with its target.
    static Tween Pause(const Object* target, float seconds);

    Tween After(float delay) const;
    Tween With(Ease ease) const;
    // How many times it plays in all.
    Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
    Tween InRealTime() const;
    // Also dies, with what is chained after it, when this owner does.
    Tween TiedTo(const Object* owner) const;
    // When the delay has ended.
    Tween OnStart(std::function<void()> call) const;
    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;
    // Holds `next` back until this one completes, and answers `next`.
    Tween Then(Tween next) const;

    bool IsActive() const;
    // Ends it with its whole chain. With `complete` it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false) const;

    template <class T>
    static void KillAll(const Ref<T>& target, bool complete = false) {
        KillAllOf(target.Get(), complete);
    }
    template <class T>
    static bool IsAnimating(const Ref<T>& target) {
        return HasAny(target.Get());
    }

private:
    // Reads the start value and answers the function that shows a share of the way.
    using Begin = std::function<std::function<void(float)>()>;

    Tween(const Object* target, float seconds, Begin begin);

    template <class Target, class T, class Getter, class Setter>
    static Tween Between(const Ref<Target>& target, T to, float seconds, Getter get, Setter set);
    static Tween Along(const Ref<Node>& node, std::vector<Vec2> points, float seconds,
                       Vec2 (Node::*get)() const, void (Node::*set)(Vec2));
    static Tween Swing(const Ref<Node>& node, float seconds, ShakeStyle style,
                       std::function<std::function<void(Vec2)>()> readRest);
    template <class T>
    Tween Set(T TweenState::*field, T value) const;
    static void KillAllOf(const Object* target, bool complete);
    static bool HasAny(const Object* target);

    std::weak_ptr<TweenState> mState;
};

}  // namespace engine
