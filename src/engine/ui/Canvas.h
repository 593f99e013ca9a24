// The components that decide how a tree of nodes is fitted to the screen, ordered, faded and clipped.
#pragma once

#include "engine/Math.h"
#include "engine/render/Outline.h"
#include "engine/scene/Component.h"

namespace engine {

// A place in the drawing order, for a component that also derives from Component. Trees are drawn by
// layer, then by order, then as they stand in the scene.
class Sortable {
public:
    int SortingLayer() const { return mKey.layer; }
    void SetSortingLayer(int layer);
    int SortingOrder() const { return mKey.order; }
    void SetSortingOrder(int order);
    // Below another sorted node, it has a place of its own only when this is set.
    bool OverridesSorting() const { return mOverrides; }
    void SetOverridesSorting(bool overrides);

protected:
    explicit Sortable(bool overrides = false) : mOverrides(overrides) {}

    void DescribeSorting(Fields& fields);
    void InheritSorting(DrawState& state) const;

private:
    SortKey mKey;
    bool mOverrides;
};

// The outermost canvas of a tree sizes and centres its node to cover the screen.
class Canvas : public Component, public Sortable {
public:
    void FitToScreen();

    void Describe(Fields& fields) override { DescribeSorting(fields); }
    void Inherit(DrawState& state) const override { InheritSorting(state); }

protected:
    void Created() override { FitToScreen(); }
};

// Scales the canvas on its node so that the reference size matches the screen's width (match 0), its
// height (match 1), or something between.
class CanvasScaler : public Component {
public:
    Vec2 ReferenceSize() const { return mReferenceSize; }
    void SetReferenceSize(Vec2 size);
    float Match() const { return mMatch; }
    void SetMatch(float match);
    float ScaleFor(Vec2 screenSize) const;

    void Describe(Fields& fields) override;

protected:
    void Created() override { Refit(); }

private:
    void Refit() const;

    Vec2 mReferenceSize{720, 1280};
    float mMatch = 0;
};

// Gives its node and all below it one place in the drawing order.
class SortingGroup : public Component, public Sortable {
public:
    SortingGroup() : Sortable(true) {}

    void Describe(Fields& fields) override { DescribeSorting(fields); }
    void Inherit(DrawState& state) const override { InheritSorting(state); }
};

// Fades its node and all below it, and can let the pointer through them.
class CanvasGroup : public Component {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { Change(mAlpha, alpha); }
    bool TakesHits() const { return mTakesHits; }
    void SetTakesHits(bool takesHits) { mTakesHits = takesHits; }

    void Describe(Fields& fields) override;
    void Inherit(DrawState& state) const override;

private:
    float mAlpha = 1;
    bool mTakesHits = true;
};

// Nothing on or below its node is drawn or hit outside the node's rectangle.
class ClipRect : public Component {
public:
    void Inherit(DrawState& state) const override;
};

}  // namespace engine
