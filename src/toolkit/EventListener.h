// Relays the pointer events of a node to assignable callbacks, and two relays that add feedback.
#pragma once

#include <functional>

#include "engine/input/Handlers.h"
#include "engine/scene/Node.h"

class EventListener : public engine::Component,
                      public engine::PointerHandler,
                      public engine::DragHandler,
                      public engine::FocusHandler {
public:
    // The node passed is the relay's own, whichever child the pointer hit.
    using NodeCallback = std::function<void(engine::Ref<engine::Node>)>;
    using DragCallback = std::function<void(engine::Ref<engine::Node>, const engine::PointerEvent&)>;
    using VoidCallback = std::function<void()>;

    // The node's relay of that kind, added when it has none.
    template <std::derived_from<EventListener> T = EventListener>
    static engine::Ref<T> Get(const engine::Ref<engine::Node>& object) {
        return object->GetOrAdd<T>();
    }

    // Of each pair, the form with the node runs first.
    NodeCallback OnClickEvent;
    VoidCallback OnVoidClickEvent;
    NodeCallback OnEnterEvent;
    VoidCallback OnVoidEnterEvent;
    NodeCallback OnExitEvent;
    VoidCallback OnVoidExitEvent;
    NodeCallback OnDownEvent;
    VoidCallback OnVoidDownEvent;
    NodeCallback OnUpEvent;
    VoidCallback OnVoidUpEvent;
    NodeCallback OnMoveEvent;
    VoidCallback OnVoidMoveEvent;
    DragCallback OnBeginEvent;
    VoidCallback OnVoidBeginDragEvent;
    DragCallback OnDragEvent;
    VoidCallback OnVoidDragEvent;
    DragCallback OnEndDragEvent;
    VoidCallback OnVoidEndDragEvent;

    void OnPointerClick(const engine::PointerEvent&) override;
    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override;
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void OnMove(engine::Vec2i) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
};

// Shrinks its node while it is pressed.
class EffectEventListener : public EventListener {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void ScaleTo(float scale) const;
};

// Also plays the button sound on a click.
class MusicEffectEventListener : public EffectEventListener {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
};
