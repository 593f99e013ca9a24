// The base of the controls: knows whether it may be used, and whether it is held down.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace engine {

class Selectable : public Component, public PointerHandler, public FocusHandler {
public:
    // A control that is not interactable still stops the pointer.
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    // Held down with the pointer still over it.
    bool IsPressed() const { return mInteractable && mDown && mInside; }

    void OnPointerEnter(const PointerEvent&) override { mInside = true; }
    void OnPointerExit(const PointerEvent&) override { mInside = false; }
    void OnPointerDown(const PointerEvent&) override { mDown = mInside = true; }
    void OnPointerUp(const PointerEvent&) override { mDown = false; }

    void Describe(Fields& fields) override;

protected:
    void Disabled() override { mDown = mInside = false; }

private:
    bool mInteractable = true;
    bool mDown = false;
    bool mInside = false;
};

}  // namespace engine
