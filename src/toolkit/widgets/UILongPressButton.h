// A control that raises an event again and again once it has been held for a while.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

class UILongPressButton : public engine::Selectable {
public:
    engine::Event<> m_onLongPress;
    // Seconds of game time.
    float interval = 0.1f;
    float longPressDelay = 0.5f;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void Describe(engine::Fields& fields) override;

protected:
    void Tick() override;

private:
    bool isTouchDown = false;
    bool isLongpress = false;
    double touchBegin = 0;
    double lastInvokeTime = 0;
};
