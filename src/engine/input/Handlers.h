// What a component derives from, beside Component, to receive input.
//
// A node takes pointer hits inside its rectangle when it has a running pointer, drag or wheel handler,
// or a graphic marked `hit`. An event goes to the nearest node, from the hit one upwards, that has a
// handler of the event's kind, and there to all such handlers.
#pragma once

#include <string_view>

#include "engine/Math.h"

namespace engine {

// Positions are in world space: screen units from the bottom left. Node::ToLocal converts them.
struct PointerEvent {
    Vec2 position{0, 0};
    // Since the previous event.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    // The press was ended for the player: the focus was lost, or a drag took it over.
    bool cancelled = false;
};

enum class Key { Back, Enter, Backspace, Left, Right, Up, Down };

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every down, even when the node was deactivated meanwhile.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, when the press ended on the node it began on and no other node's drag took it.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    // Once the pointer is Input::kDragThreshold from the press; an OnDrag follows at once.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    // Follows every begin, even when the node was deactivated meanwhile.
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    // In notches; positive y is away from the player.
    virtual void OnWheel(Vec2 notches) = 0;
};

// A press gives the focus to the nearest such node, or takes it away when there is none.
class FocusHandler {
public:
    virtual ~FocusHandler() = default;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // An arrow key.
    virtual void OnMove(Vec2i) {}
    // Enter or Backspace.
    virtual void OnKey(Key) {}
    virtual void OnText(std::string_view) {}
    // Whether the device should offer text entry while this has the focus.
    virtual bool WantsText() const { return false; }
};

}  // namespace engine
