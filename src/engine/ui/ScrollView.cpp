/*
 * Drag, wheel, glide and ScrollTo each work out a wanted content position and pass it through
 * Bounded, which keeps the content covering the view. During a drag Tick measures the content's
 * speed; after it, Tick carries the content on at that velocity, which decays until the glide
 * rests. A new drag, a wheel turn or ScrollTo clears the velocity first.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kVelocitySmoothing = 20;
// Units a second below which a glide stops.
constexpr float kRestingSpeed = 10;
constexpr float kWheelUnits = 120;

// Keeps a span of content covering the view; content that is too short rests at `rest`.
float Covering(float position, float lowest, float highest, float rest) {
    // The limits cross when the content is shorter than the view, and std::clamp is undefined for
    // crossed limits.
    return lowest > highest ? rest : std::clamp(position, lowest, highest);
}

}  // namespace

Ref<Node> ScrollView::Content() const { return mContent; }

void ScrollView::SetContent(Ref<Node> content) { mContent = std::move(content); }

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    mHorizontal = horizontal;
    mVertical = vertical;
}

void ScrollView::ScrollTo(float distanceFromTop) {
    StopMoving();
    mContent->SetPosition(Bounded(mContent->Position() + Vec2(0, distanceFromTop - DistanceFromTop())));
}

float ScrollView::DistanceFromTop() const {
    return mContent->Position().y + mContent->LocalRect().Max().y - GetNode()->LocalRect().Max().y;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!mContent) return;
    StopMoving();
    mDragging = true;
    mLastPosition = mContent->Position();
    // Taken from the press point, so movement between the press and this call is made up by the
    // first OnDrag.
    mGrab = mLastPosition - OnAxes(GetNode()->ToLocal(event.pressPosition));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (mDragging && mContent)
        mContent->SetPosition(Bounded(mGrab + OnAxes(GetNode()->ToLocal(event.position))));
}

void ScrollView::OnEndDrag(const PointerEvent&) { mDragging = false; }

void ScrollView::OnWheel(Vec2 notches) {
    if (!mContent) return;
    StopMoving();
    mContent->SetPosition(Bounded(mContent->Position() - OnAxes(notches * kWheelUnits)));
}

void ScrollView::Describe(Fields& fields) {
    fields("content", mContent);
    fields("horizontal", mHorizontal);
    fields("vertical", mVertical);
    fields("inertia", mInertia);
}

void ScrollView::Tick() {
    const float seconds = Time::RealDelta();
    if (!mContent || !mInertia || seconds <= 0) return;

    const Vec2 position = mContent->Position();
    if (mDragging) {
        // Measured from the clamped position, so pulling against an edge builds up no speed.
        const Vec2 latest = (position - std::exchange(mLastPosition, position)) / seconds;
        // The exponential makes the smoothing independent of frame rate: at 1/60 s the old
        // velocity keeps exp(-1/3), about 72 percent. Holding still before letting go therefore
        // fades the glide.
        mVelocity = Lerp(latest, mVelocity, std::exp(-kVelocitySmoothing * seconds));
    } else if (Length(mVelocity) > kRestingSpeed) {
        mContent->SetPosition(Bounded(position + mVelocity * seconds));
        mVelocity *= std::exp(-kFriction * seconds);
    }
}

void ScrollView::Disabled() {
    mDragging = false;
    StopMoving();
}

Vec2 ScrollView::OnAxes(Vec2 vector) const { return {mHorizontal ? vector.x : 0, mVertical ? vector.y : 0}; }

Vec2 ScrollView::Bounded(Vec2 position) const {
    const Rect view = GetNode()->LocalRect(), content = mContent->LocalRect();
    // At `lowest` the top and right edges meet the view's, at `highest` the bottom and left ones.
    // Short content thus rests at the top left, and an axis that is off keeps its position.
    const Vec2 lowest = view.Max() - content.Max(), highest = view.Min() - content.Min();
    if (mHorizontal) position.x = Covering(position.x, lowest.x, highest.x, highest.x);
    if (mVertical) position.y = Covering(position.y, lowest.y, highest.y, lowest.y);
    return position;
}

}  // namespace engine
