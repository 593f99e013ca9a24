/*
 * Keeps an on/off state and notifies listeners only when it changes, after the nodes have been
 * switched. Clicks need an interactable control; SetOn works regardless.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (on == std::exchange(mOn, on)) return;
    ShowValue();
    onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!mOn);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("on", mOn);
    fields("whenOn", mWhenOn);
    fields("whenOff", mWhenOff);
}

void Toggle::ShowValue() const {
    if (mWhenOn) mWhenOn->SetActive(mOn);
    if (mWhenOff) mWhenOff->SetActive(!mOn);
}

}  // namespace engine
