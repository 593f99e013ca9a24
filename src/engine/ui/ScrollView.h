// Moves a content node inside its own node's rectangle, by drag with inertia or by wheel. Add a
// ClipRect to hide what lies outside.
#pragma once

#include "engine/Math.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace engine {

class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    // A child of this node.
    Ref<Node> Content() const;
    void SetContent(Ref<Node> content);
    void SetAxes(bool horizontal, bool vertical);
    void StopMoving() { mVelocity = {0, 0}; }
    // Puts the content's top edge this far above the view's, as far as it goes.
    void ScrollTo(float distanceFromTop);
    float DistanceFromTop() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;
    void Describe(Fields& fields) override;

protected:
    void Tick() override;
    void Disabled() override;

private:
    Vec2 OnAxes(Vec2 vector) const;
    // The nearest position at which the content leaves no gap in the view.
    Vec2 Bounded(Vec2 position) const;

    Ref<Node> mContent;
    bool mHorizontal = false, mVertical = true;
    bool mInertia = true;
    bool mDragging = false;
    Vec2 mGrab{0, 0}, mVelocity{0, 0}, mLastPosition{0, 0};
};

}  // namespace engine
