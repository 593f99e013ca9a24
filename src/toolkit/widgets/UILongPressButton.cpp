/*
 * Pointer events begin and end a hold, and Tick turns it into repeated events. The tick that finds
 * the delay exceeded only sets isLongpress; raising starts with a later tick.
 */
#include "toolkit/widgets/UILongPressButton.h"

#include "engine/Time.h"
#include "engine/scene/Fields.h"

using namespace engine;

void UILongPressButton::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("interval", interval);
    fields("longPressDelay", longPressDelay);
}

void UILongPressButton::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    touchBegin = Time::Game();
    isTouchDown = true;
}

void UILongPressButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    isTouchDown = isLongpress = false;
}

void UILongPressButton::OnPointerExit(const PointerEvent& event) {
    Selectable::OnPointerExit(event);
    // Coming back with the pointer still down does not resume the hold, as only OnPointerDown
    // starts one.
    isTouchDown = isLongpress = false;
}

void UILongPressButton::Tick() {
    if (!isTouchDown || !IsPressed()) return;
    const double now = Time::Game();
    if (!isLongpress) {
        isLongpress = now - touchBegin > longPressDelay;
    } else if (now - lastInvokeTime > interval) {
        // Taken from now, so a long frame gives one event and not a burst to catch up.
        lastInvokeTime = now;
        m_onLongPress.Raise();
    }
}
