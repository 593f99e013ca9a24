// Picks a number by a press or drag along its node's width.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;

class Slider : public Selectable, public DragHandler {
public:
    Event<float> onValueChanged;

    float Value() const { return mValue; }
    // Clamped to the range; raises the event when the value changes.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    void Describe(Fields& fields) override;

protected:
    void Created() override { ShowValue(); }

private:
    Rect Travel() const;
    void MoveTo(Vec2 world);
    void ShowValue() const;

    float mValue = 0, mMin = 0, mMax = 1;
    Ref<Image> mFill;
    Ref<Node> mHandle;
};

}  // namespace engine
