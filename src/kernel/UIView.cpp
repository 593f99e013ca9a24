/*
 * Looks up nodes in a screen's tree by key, path or name, and switches or destroys the tree for
 * the lifecycle hooks. A missing key throws, while a missing path or name gives an empty
 * reference. OnRemove drops the root, after which path lookups, show and hide do nothing, but a
 * key lookup still needs a root.
 */
#include "kernel/UIView.h"

#include <fmt/core.h>

#include "engine/scene/Template.h"

using namespace engine;

UIView::UIView(int viewId, Ref<Node> viewRoot, Ref<UIMgrBehaviour> behaviour)
    : mViewId(viewId), mViewRoot(std::move(viewRoot)), mBehaviour(std::move(behaviour)) {}

Ref<Node> UIView::Keyed(std::string_view key) const {
    const Ref<Node> node = mViewRoot->Keyed(key);
    if (!node) ThrowMissing("node", key);
    return node;
}

void UIView::ThrowMissing(const std::string& what, std::string_view key) const {
    throw TemplateError(fmt::format("{} has no {} with the key {}", mViewRoot->Name(), what, key));
}

Ref<Node> UIView::FindChildObject(std::string_view path) const {
    return mViewRoot ? mViewRoot->Find(path) : nullptr;
}

// A deep match under an earlier child wins over a direct child that comes later; the parent itself
// is not tested.
Ref<Node> UIView::FindChild(const Ref<Node>& parent, std::string_view name) {
    for (const Ref<Node>& child : parent->Children()) {
        if (child->Name() == name) return child;
        if (Ref<Node> below = FindChild(child, name)) return below;
    }
    return {};
}

void UIView::OnRemove() {
    if (mViewRoot) mViewRoot->Destroy();
    mViewId = kNoView;
    mViewRoot = {};
    mBehaviour = {};
}

void UIView::OnShow(const Body*) {
    if (mViewRoot) mViewRoot->SetActive(true);
}

void UIView::OnHide(const Body*) {
    if (mViewRoot) mViewRoot->SetActive(false);
}
