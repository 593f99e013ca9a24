// A switch that a click flips. It shows one node while on and another while off.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return mOn; }
    // Raises the event when the value changes.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent&) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override { ShowValue(); }

private:
    void ShowValue() const;

    bool mOn = false;
    Ref<Node> mWhenOn, mWhenOff;
};

}  // namespace engine
