/*
 * Folds sorting, fading and clipping into the DrawState a node is drawn with, and fits a canvas to
 * the screen. The Inherit methods change a state that may already carry values from above, so
 * their result depends on it. Fitting starts at the canvas or its scaler: a changed scaler setting
 * calls Refit, which makes the canvas on the same node fit itself, and the canvas asks the scaler
 * for its scale.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

namespace engine {

void Sortable::SetSortingLayer(int layer) {
    mKey.layer = layer;
    Screen::Invalidate();
}

void Sortable::SetSortingOrder(int order) {
    mKey.order = order;
    Screen::Invalidate();
}

void Sortable::SetOverridesSorting(bool overrides) {
    mOverrides = overrides;
    Screen::Invalidate();
}

void Sortable::DescribeSorting(Fields& fields) {
    fields("layer", mKey.layer);
    fields("order", mKey.order);
    fields("overrideSorting", mOverrides);
}

// The first sorted component to reach the state sets the key even without the override flag. A
// later one replaces it only with the flag.
void Sortable::InheritSorting(DrawState& state) const {
    if (mOverrides || !state.sorted) state.sortKey = mKey;
    state.sorted = true;
}

void Canvas::FitToScreen() {
    const Ref<Node> node = GetNode();
    // A canvas inside another keeps its own placement.
    if (node->Parent() && node->Parent()->GetAbove<Canvas>()) return;

    const Vec2 screen = Screen::Get().Size();
    const Ref<CanvasScaler> scaler = node->Get<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(screen) : 1;
    // Dividing by the scale cancels it on screen: at 1080x1920 with scale 1.5 the node is 720x1280
    // units and still covers everything.
    node->SetPlacement({.sizeDelta = screen / scale, .scale = {scale, scale}, .depth = node->Depth()});
    node->SetWorldPosition(screen / 2.0f);
}

void CanvasScaler::SetReferenceSize(Vec2 size) {
    if (Change(mReferenceSize, size)) Refit();
}

void CanvasScaler::SetMatch(float match) {
    if (Change(mMatch, match)) Refit();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 fits = screenSize / mReferenceSize;
    // A geometric blend of the two ratios: ratios 2 and 1 at match 0.5 give about 1.41.
    return std::pow(fits.x, 1 - mMatch) * std::pow(fits.y, mMatch);
}

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceSize", mReferenceSize);
    fields("match", mMatch);
}

void CanvasScaler::Refit() const {
    if (const Ref<Canvas> canvas = GetNode()->Get<Canvas>()) canvas->FitToScreen();
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", mAlpha);
    fields("takesHits", mTakesHits);
}

void CanvasGroup::Inherit(DrawState& state) const {
    state.alpha *= mAlpha;
    // Once cleared, the flag cannot be set again further down.
    state.takesHits &= mTakesHits;
}

void ClipRect::Inherit(DrawState& state) const {
    const Rect own = GetNode()->WorldRect();
    state.clip = state.clip ? state.clip->Intersect(own) : own;
}

}  // namespace engine
