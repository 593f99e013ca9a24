/*
 * Keeps a value within a range and shows it through an optional fill image and handle. Presses and
 * drags reach SetValue through MoveTo, so they clamp and notify just as calls from code do.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float value) {
    // Should the range be reversed, mMin wins.
    value = std::max(mMin, std::min(value, mMax));
    if (value == std::exchange(mValue, value)) return;
    ShowValue();
    onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", mValue);
    fields("min", mMin);
    fields("max", mMax);
    fields("fill", mFill);
    fields("handle", mHandle);
}

// The handle is anchored within its parent, so the parent is the track that the pointer is
// measured against.
Rect Slider::Travel() const { return (mHandle ? mHandle->Parent() : GetNode())->WorldRect(); }

void Slider::MoveTo(Vec2 world) {
    const Rect travel = Travel();
    // A pointer beyond the track's ends is clamped by SetValue.
    if (IsInteractable() && travel.width > 0) SetValue(Lerp(mMin, mMax, (world.x - travel.x) / travel.width));
}

void Slider::ShowValue() const {
    const float share = mMax > mMin ? (mValue - mMin) / (mMax - mMin) : 0;
    if (mFill) mFill->SetFill(share);
    if (!mHandle) return;
    // Anchored, so that it stays right when the slider is resized.
    const Placement& placement = mHandle->GetPlacement();
    mHandle->SetAnchors({share, placement.anchorMin.y}, {share, placement.anchorMax.y});
    mHandle->SetAnchoredPosition({0, placement.anchoredPosition.y});
}

}  // namespace engine
