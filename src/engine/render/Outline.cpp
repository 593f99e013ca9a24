/*
 * Flattens the scene's active nodes into a list in drawing order. Add walks the tree depth first,
 * parents before children, and Build then sorts what it gathered by key.
 */
#include "engine/render/Outline.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

const std::vector<Outline::Entry>& Outline::Build() {
    mEntries.clear();
    for (const auto& root : Scene::Get().Root().mChildren) {
        if (root->mActive) Add(*root, {}, {}, {});
    }
    const auto earlier = [](const Entry& a, const Entry& b) { return a.state.sortKey < b.state.sortKey; };
    if (!std::is_sorted(mEntries.begin(), mEntries.end(), earlier)) {
        // Stable, so that nodes with equal keys keep their tree order.
        std::stable_sort(mEntries.begin(), mEntries.end(), earlier);
    }
    return mEntries;
}

void Outline::Add(Node& node, const Affine& parentWorld, const Rect& parentRect, DrawState state) {
    const Affine world = parentWorld * node.mPlacement.TransformIn(parentRect);
    const Rect rect = node.mPlacement.RectIn(parentRect);
    // Components change this call's own copy of the state, which reaches this node's entry and its
    // children but not its siblings.
    for (const auto& component : node.mComponents) {
        if (component->IsRunning()) component->Inherit(state);
    }
    mEntries.push_back({&node, world, rect, state});
    for (const auto& child : node.mChildren) {
        if (child->mActive) Add(*child, world, rect, state);
    }
}

}  // namespace engine
