/*
 * Turns raw pointer, wheel, key and text input into calls on the handlers of nodes. The public
 * methods merely queue an event, and Dispatch later runs the queue in order. A press makes its
 * pointer the holder and fixes the pressed and dragged nodes; moves may turn the press into a
 * drag, and the release ends both. HitTest finds the node under a point, NearestWith climbs from
 * it to one with the right handler, and Send calls the hooks there. Hooks may change the scene or
 * the input state, so the state is mostly updated before they are called.
 */
#include "engine/input/Input.h"

#include "engine/Console.h"
#include "engine/render/Outline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Pointer travel that counts as 1 on an axis: a move of 25 units adds 2.5.
constexpr float kAxisUnits = 10;

template <class Handler>
bool Handles(const Node& node) {
    for (const auto& component : node.Components()) {
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

// Starts with the node itself and ends empty when no ancestor has a running handler.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && !Handles<Handler>(*node)) node = node->Parent();
    return node;
}

// The end of a press or drag also reaches a node that was deactivated, so that nothing stays held.
enum class Reach { Running, Inactive };

// Calls one hook on every component of the node that has the handler. An empty node is ignored, so
// callers need not check.
template <class Handler, class... Parameters, class... Arguments>
void Send(Ref<Node> node, Reach reach, void (Handler::*hook)(Parameters...), Arguments... arguments) {
    if (!node) return;
    // A hook may destroy components or change the list, so the loop goes over references, which
    // turn empty when their target dies.
    std::vector<Ref<Component>> components;
    for (const auto& component : node->Components()) components.emplace_back(component.get());

    const std::string source = "input to " + node->Path();
    for (const Ref<Component>& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        // Asked just before each call, since an earlier hook may have disabled this component.
        if (handler && (reach == Reach::Running ? component->IsRunning() : component->IsEnabled())) {
            Shielded(source, [&] { (handler->*hook)(arguments...); });
        }
    }
}

bool TakesHit(const Outline::Entry& entry, Vec2 position) {
    // A flattened map has no true inverse, so it must be ruled out before the point is taken into
    // local space below.
    if (!entry.state.takesHits || entry.node->Components().empty() || entry.world.Determinant() == 0)
        return false;
    if (entry.state.clip && !entry.state.clip->Contains(position)) return false;
    // The rectangle is in the node's own space, so rotated and scaled nodes are tested exactly,
    // not by their bounds.
    if (!entry.rect.Contains(entry.world.Inverse().Apply(position))) return false;

    const Node& node = *entry.node;
    const Ref<Graphic> graphic = node.Get<Graphic>();
    const bool drawn = graphic && graphic->IsRunning();
    // A running graphic can refuse the point, and then the node's handlers do not get it either.
    if (drawn && !graphic->AcceptsHit(position)) return false;
    return (drawn && graphic->IsHitTarget()) || Handles<PointerHandler>(node) || Handles<DragHandler>(node) ||
           Handles<WheelHandler>(node);
}

}  // namespace

void Input::Press(Vec2 position, PointerId pointer) {
    mQueue.emplace_back([=, this] { OnPress(position, pointer); });
}

void Input::Move(Vec2 position, PointerId pointer) {
    mQueue.emplace_back([=, this] { OnMove(position, pointer); });
}

void Input::Release(PointerId pointer) {
    mQueue.emplace_back([=, this] {
        // Checked when the event runs, not when it is queued, because a press queued earlier may
        // still change the holder.
        if (mHolder == pointer) OnRelease(false);
    });
}

void Input::LosePointer() {
    mQueue.emplace_back([this] {
        if (mHolder) OnRelease(true);
        Hover({});
    });
}

void Input::Wheel(Vec2 notches) {
    mQueue.emplace_back([=, this] {
        // The wheel carries no position, so the last pointer position is used.
        Send(NearestWith<WheelHandler>(HitTest(mEvent.position)), Reach::Running, &WheelHandler::OnWheel,
             notches);
    });
}

void Input::PressKey(Key key) {
    mQueue.emplace_back([=, this] { OnKey(key); });
}

void Input::Type(std::string text) {
    // The queued event owns a copy of the text, which the view passed to the hooks points into.
    mQueue.emplace_back(
        [=, this] { Send(mFocus, Reach::Running, &FocusHandler::OnText, std::string_view(text)); });
}

Ref<Node> Input::HitTest(Vec2 position) {
    Outline outline;
    const auto& entries = outline.Build();
    // Backwards, so that the last entry of the outline wins where nodes overlap.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (TakesHit(*entry, position)) return entry->node;
    }
    return {};
}

Ref<Node> Input::Focus() const { return mFocus; }

void Input::SetFocus(Ref<Node> node) {
    if (node == mFocus) return;
    // The focus changes before either hook runs, so a hook that asks for it sees the new node. The
    // old node hears of it even when inactive.
    Send(std::exchange(mFocus, node), Reach::Inactive, &FocusHandler::OnDeselect);
    Send(node, Reach::Running, &FocusHandler::OnSelect);
}

bool Input::WantsText() const {
    if (!mFocus) return false;
    for (const auto& component : mFocus->Components()) {
        const auto* handler = dynamic_cast<const FocusHandler*>(component.get());
        if (handler && handler->WantsText()) return true;
    }
    return false;
}

// The flags and axes are cleared first, so they describe the events of the latest dispatch alone.
void Input::Dispatch() {
    mBackWentDown = mPointerWentDown = false;
    mAxes = {0, 0};
    if (mFocus && !mFocus->IsActiveInHierarchy()) SetFocus({});
    // The queue is emptied before the events run: input that a handler queues waits for the next
    // dispatch and cannot upset this loop.
    for (const auto& event : std::exchange(mQueue, {})) Shielded("input", event);
}

void Input::OnPress(Vec2 position, PointerId pointer) {
    // The same pointer going down twice means that its release was missed.
    if (mHolder == pointer) OnRelease(true);
    // One pointer at a time: a second finger is ignored until the first is released.
    if (mHolder) return;

    mHolder = pointer;
    mPointerWentDown = true;
    mEvent = {.position = position, .pressPosition = position};
    // One hit serves all three searches, which may each end at a different ancestor.
    const Ref<Node> hit = HitTest(position);
    mPressed = NearestWith<PointerHandler>(hit);
    mDragged = NearestWith<DragHandler>(hit);
    Hover(mPressed);
    SetFocus(NearestWith<FocusHandler>(hit));
    Send(mPressed, Reach::Running, &PointerHandler::OnPointerDown, mEvent);
}

void Input::OnMove(Vec2 position, PointerId pointer) {
    // While a pointer is held, others are ignored; with none held, the mouse alone may move.
    if (mHolder.value_or(kMouse) != pointer) return;
    // From 10 to 14 gives a delta of 4; the exchange stores the new position and returns the old.
    mEvent.delta = position - std::exchange(mEvent.position, position);
    mAxes += mEvent.delta / kAxisUnits;
    // During a drag the hovered node stays as it was.
    if (!mDragging) Hover(NearestWith<PointerHandler>(HitTest(position)));
    if (!mDragged) return;

    if (!mDragging) {
        if (Length(position - mEvent.pressPosition) < kDragThreshold || !mDragged->IsActiveInHierarchy())
            return;
        mDragging = true;
        // A node that handles both keeps its press, so its click can still follow the drag.
        // Otherwise the press ends here as cancelled, and clearing it prevents a second up on
        // release.
        if (mPressed != mDragged) {
            PointerEvent takenOver = mEvent;
            takenOver.cancelled = true;
            Send(std::exchange(mPressed, {}), Reach::Inactive, &PointerHandler::OnPointerUp, takenOver);
        }
        Send(mDragged, Reach::Running, &DragHandler::OnBeginDrag, mEvent);
    }
    Send(mDragged, Reach::Running, &DragHandler::OnDrag, mEvent);
}

void Input::OnRelease(bool cancelled) {
    // A copy without the delta, since the hooks below may alter the state.
    const PointerEvent event{
        .position = mEvent.position, .pressPosition = mEvent.pressPosition, .cancelled = cancelled};
    const bool finger = std::exchange(mHolder, std::nullopt) != kMouse;
    const Ref<Node> pressed = std::exchange(mPressed, {});
    const Ref<Node> dragged = std::exchange(mDragged, {});
    // Found before the up is sent, so that a hook which moves or removes nodes cannot change
    // whether this was a click.
    const Ref<Node> under = NearestWith<PointerHandler>(HitTest(event.position));

    Send(pressed, Reach::Inactive, &PointerHandler::OnPointerUp, event);
    // Both may be empty and so equal, in which case Send does nothing.
    if (!cancelled && under == pressed) Send(pressed, Reach::Running, &PointerHandler::OnPointerClick, event);
    if (std::exchange(mDragging, false)) Send(dragged, Reach::Inactive, &DragHandler::OnEndDrag, event);
    // A lifted finger points at nothing, while the mouse still rests on what is under it.
    Hover(finger ? nullptr : under);
}

void Input::OnKey(Key key) {
    const auto move = [this](int x, int y) {
        Send(mFocus, Reach::Running, &FocusHandler::OnMove, Vec2i(x, y));
    };
    switch (key) {
        // Back is recorded as a flag and does not go to the focused node.
        case Key::Back: mBackWentDown = true; break;
        case Key::Left: return move(-1, 0);
        case Key::Right: return move(1, 0);
        case Key::Up: return move(0, 1);
        case Key::Down: return move(0, -1);
        default: return Send(mFocus, Reach::Running, &FocusHandler::OnKey, key);
    }
}

// Exit comes before enter. A node that has stopped running gets no exit, unlike an up or the end
// of a drag.
void Input::Hover(Ref<Node> node) {
    if (node == mHovered) return;
    Send(std::exchange(mHovered, node), Reach::Running, &PointerHandler::OnPointerExit, mEvent);
    Send(node, Reach::Running, &PointerHandler::OnPointerEnter, mEvent);
}

}  // namespace engine
