// Turns a device's raw events into calls of the scene's handlers, at the start of each frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Service.h"
#include "engine/input/Handlers.h"

namespace engine {

class Node;

class Input : public Service<Input> {
public:
    // The mouse is one pointer and each finger another. Only the first that is down counts.
    using PointerId = int64_t;
    static constexpr PointerId kMouse = -1;
    static constexpr float kDragThreshold = 6;

    // Raw events, in world space. They wait for the next frame.
    void Press(Vec2 position, PointerId pointer = kMouse);
    void Move(Vec2 position, PointerId pointer = kMouse);
    void Release(PointerId pointer = kMouse);
    // Ends the press, whoever holds it, without a click.
    void LosePointer();
    void Wheel(Vec2 notches);
    void PressKey(Key key);
    void Type(std::string text);

    // The state in this frame.
    bool BackWentDown() const { return mBackWentDown; }
    bool PointerWentDown() const { return mPointerWentDown; }
    bool IsPointerHeld() const { return mHolder.has_value(); }
    Vec2 PointerPosition() const { return mEvent.position; }
    // How far the pointer moved in this frame, in tens of units.
    Vec2 PointerAxes() const { return mAxes; }

    // The topmost node that takes a hit at the point.
    static Ref<Node> HitTest(Vec2 position);
    Ref<Node> Focus() const;
    void SetFocus(Ref<Node> node);
    bool WantsText() const;

    void Dispatch();

private:
    void OnPress(Vec2 position, PointerId pointer);
    void OnMove(Vec2 position, PointerId pointer);
    void OnRelease(bool cancelled);
    void OnKey(Key key);
    void Hover(Ref<Node> node);

    std::vector<std::function<void()>> mQueue;
    PointerEvent mEvent;
    std::optional<PointerId> mHolder;
    Ref<Node> mHovered, mPressed, mDragged, mFocus;
    bool mDragging = false;
    bool mBackWentDown = false;
    bool mPointerWentDown = false;
    Vec2 mAxes{0, 0};
};

}  // namespace engine
