/*
 * Keeps the tree of nodes: who owns whom, where each lies, and which are active. Parents own their
 * children and components, and mParent is a plain pointer back up. Rectangles and transforms are
 * worked out anew on each call by climbing to the root, whereas mInScene and mActiveInHierarchy
 * are stored, so a change to the tree or to mActive has to pass through InheritActivity. New
 * components are attached silently first, and Awaken then runs their hooks.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

// The result is relative to the pivot. With a parent 200 wide, anchors at 0.25 and 0.75 and a
// sizeDelta of 20, the width is 200 * 0.5 + 20 = 120, and a pivot of 0.5 puts the left edge at
// -60.
Rect Placement::RectIn(const Rect& parent) const {
    const float width = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float height = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-width * pivot.x, -height * pivot.y, width, height};
}

Vec2 Placement::AnchorIn(const Rect& parent) const {
    return {parent.x + parent.width * Lerp(anchorMin.x, anchorMax.x, pivot.x),
            parent.y + parent.height * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
}

Affine Placement::TransformIn(const Rect& parent) const {
    const Vec2 origin = AnchorIn(parent) + anchoredPosition;
    if (angles.x == 0 && angles.y == 0 && angles.z == 0) return {{scale.x, 0}, {0, scale.y}, origin};

    const Vec3 radians = angles * (std::numbers::pi_v<float> / 180);
    const float cos = std::cos(radians.z), sin = std::sin(radians.z);
    // Turning about y narrows the picture along the parent's x, and turning about x does so along
    // y. Both columns get the same factors, so this comes after the turn about z; 60 degrees about
    // y halves the width.
    const Vec2 foreshortening(std::cos(radians.y), std::cos(radians.x));
    return {Vec2(cos, sin) * foreshortening * scale.x, Vec2(-sin, cos) * foreshortening * scale.y, origin};
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    auto node = std::make_unique<Node>();
    node->mName = std::move(name);
    return &(parent ? *parent : Scene::Get().Root()).Adopt(std::move(node));
}

Ref<Node> Node::Copy(Ref<Node> parent) const {
    // The tree is complete, fields included, before it joins the parent, and hooks run only if
    // that parent is in the scene.
    const Ref<Node> copy = &(parent ? *parent : Scene::Get().Root()).Adopt(CopyTree());
    if (copy->mInScene) Awaken(copy->AllComponents());
    return copy;
}

std::unique_ptr<Node> Node::CopyTree() const {
    Fields::Copies copies;
    std::unique_ptr<Node> copy = CopyShape(copies);
    // Fields wait until CopyShape has paired the whole tree, because a Ref may point to a node or
    // component that is made later.
    for (const auto& [original, made] : copies) {
        if (auto* component = dynamic_cast<Component*>(made)) {
            Fields::Copy(static_cast<const Component&>(*original), *component, copies);
        }
    }
    return copy;
}

std::unique_ptr<Node> Node::CopyShape(Fields::Copies& copies) const {
    auto copy = std::make_unique<Node>();
    copies.emplace_back(this, copy.get());
    copy->mName = mName;
    copy->mKey = mKey;
    copy->mPlacement = mPlacement;
    copy->mActive = mActive;
    for (const auto& component : mComponents) {
        Component& made = copy->Attach(component->mFactory);
        // Set directly, since SetEnabled would refresh a component that is still being built.
        made.mEnabled = component->mEnabled;
        copies.emplace_back(component.get(), &made);
    }
    for (const auto& child : mChildren) {
        copy->mChildren.push_back(child->CopyShape(copies));
        copy->mChildren.back()->mParent = copy.get();
    }
    return copy;
}

void Node::Destroy() {
    if (mDying) return;
    if (!mInScene) throw std::logic_error("a template's node cannot be destroyed");
    // Has to come before InheritActivity, which clears the flag that Redraw looks at.
    Redraw();

    // Last made, first destroyed. A hook may put more under this node, hence the rounds.
    for (bool more = true; more;) {
        // Repeated each round to catch nodes added since. If a hook adds a child with a component,
        // the second round dismantles it and the third finds nothing left.
        MarkDying();
        InheritActivity();
        std::vector<Component*> left = AllComponents();
        std::erase_if(left, [](Component* component) { return component->mDying; });
        std::for_each(left.rbegin(), left.rend(), [](Component* component) { component->Dismantle(); });
        more = !left.empty();
    }
    // Refs are cut only after the last hook, so hooks anywhere in the tree can still reach each
    // other.
    CutRefs();
    Scene::Get().mDestroyed.push_back(Detach());
}

void Node::MarkDying() {
    mDying = true;
    for (const auto& child : mChildren) child->MarkDying();
}

void Node::CutRefs() {
    EndLife();
    for (const auto& component : mComponents) component->EndLife();
    for (const auto& child : mChildren) child->CutRefs();
}

void Node::KeepAcrossScenes() {
    if (const Ref<Node> parent = Parent()) return parent->KeepAcrossScenes();
    mKept = true;
}

std::string Node::Path() const {
    // Parent hides the scene's own root, so its name is not part of the path.
    const Ref<Node> parent = Parent();
    return parent ? parent->Path() + "/" + mName : mName;
}

void Node::SetActive(bool active) {
    // The wish is stored even below an inactive ancestor; it then takes effect when that ancestor
    // becomes active.
    if (active == std::exchange(mActive, active)) return;
    RefreshActivity();
}

void Node::InheritActivity() {
    // Reads the parent's stored flags, so those must be right already, and the walk goes from the
    // top down. A node without a parent ends up inactive and out of the scene.
    mInScene = mParent && mParent->mInScene;
    mActiveInHierarchy = mActive && !mDying && mParent && mParent->mActiveInHierarchy;
    for (const auto& child : mChildren) child->InheritActivity();
}

void Node::RefreshActivity() {
    const bool was = mActiveInHierarchy;
    InheritActivity();
    if (was == mActiveInHierarchy) return;
    // Redraw would do nothing here for a node that has just become inactive.
    Screen::Invalidate();
    // Whatever a hook destroys stays in memory until the frame ends.
    for (Component* component : AllComponents()) component->RefreshRunning();
}

Ref<Node> Node::Parent() const {
    // In a template the topmost node is an ordinary parent and is returned; only the scene's root
    // is hidden.
    const bool atSceneRoot = mParent && mInScene && !mParent->mParent;
    return atSceneRoot ? nullptr : mParent;
}

void Node::SetParent(Ref<Node> parent) {
    Node& target = parent ? *parent : Scene::Get().Root();
    if (mDying || &target == mParent) return;
    // Runs before anything changes, so a refused move leaves the tree as it was. Without it the
    // node would end up owning itself through its descendant.
    for (const Node* above = &target; above; above = above->mParent) {
        if (above == this) throw std::invalid_argument("a node cannot be put below itself: " + Path());
    }
    // A move between two active parents changes no activity, so RefreshActivity would not ask for
    // a new frame.
    Redraw();
    target.mChildren.push_back(Detach());
    mParent = &target;
    RefreshActivity();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *mChildren.emplace_back(std::move(child));
    adopted.mParent = this;
    // The activity has to be known before Redraw. No hooks run here; that is left to the caller.
    adopted.InheritActivity();
    adopted.Redraw();
    return adopted;
}

// Needs a parent, and the caller must keep the result or the node dies. The activity flags stay as
// they were, which lets RefreshActivity in SetParent notice a change.
std::unique_ptr<Node> Node::Detach() {
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    mParent->mChildren.erase(place);
    mParent = nullptr;
    return self;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!mParent) return 0;
    int index = 0;
    while (mParent->mChildren[index].get() != this) ++index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!mParent) return;
    const auto first = mParent->mChildren.begin();
    // The node itself is a child, so the upper bound is never below 0.
    const auto from = first + SiblingIndex(), to = first + std::clamp(index, 0, mParent->ChildCount() - 1);
    if (from == to) return;
    // Rotating keeps the others in order: in A B C D, moving B to 3 gives A C D B, and moving D to
    // 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    Redraw();
}

void Node::MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : mChildren) {
        if (child->mName != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        // Siblings may share a name, so a dead end below one of them moves the search on to the
        // next.
        if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

// The node's own key is not tested, which is why FieldValue compares it separately.
Ref<Node> Node::Keyed(std::string_view key) const {
    for (const auto& child : mChildren) {
        if (child->mKey == key) return child.get();
        if (Ref<Node> found = child->Keyed(key)) return found;
    }
    return {};
}

Vec2 Node::Position() const { return mPlacement.AnchorIn(ParentRect()) + mPlacement.anchoredPosition; }

void Node::SetPosition(Vec2 position) { SetAnchoredPosition(position - mPlacement.AnchorIn(ParentRect())); }

void Node::SetSize(Vec2 size) {
    // RectIn solved for sizeDelta: for 120 in a parent 200 wide with anchors 0.5 apart, it stores
    // 20. With such a span the size still follows the parent later.
    SetSizeDelta(size - ParentRect().Size() * (mPlacement.anchorMax - mPlacement.anchorMin));
}

// Offset and sizeDelta stay, so the rectangle may move and change size.
void Node::SetAnchors(Vec2 min, Vec2 max) {
    Place(mPlacement.anchorMin, min);
    Place(mPlacement.anchorMax, max);
}

void Node::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetAnchoredPosition({0, 0});
    SetSizeDelta({0, 0});
}

void Node::SetPlacement(const Placement& placement) {
    mPlacement = placement;
    Redraw();
}

Affine Node::WorldTransform() const {
    const Affine local = mPlacement.TransformIn(ParentRect());
    // The local transform applies first, then those of the ancestors.
    return mParent ? mParent->WorldTransform() * local : local;
}

// Position is measured in the parent's space, so the point is taken there first.
void Node::SetWorldPosition(Vec2 world) { SetPosition(mParent ? mParent->ToLocal(world) : world); }

Rect Node::ParentRect() const { return mParent ? mParent->LocalRect() : Rect{}; }

void Node::Redraw() const {
    if (mActiveInHierarchy) Screen::Invalidate();
}

Component& Node::Attach(Component::Factory factory) {
    Component& component = *mComponents.emplace_back(factory());
    component.mNode = this;
    // Kept so that CopyShape can make another component of the same type.
    component.mFactory = factory;
    return component;
}

void Node::Awaken(const std::vector<Component*>& components) {
    // Two passes, so each Created has run before the first Enabled of the group. A component that
    // an earlier hook destroyed is passed over by both calls, as it is dying.
    for (Component* component : components) component->Create();
    for (Component* component : components) component->RefreshRunning();
}

std::vector<Component*> Node::AllComponents() const {
    // A separate list, because hooks may add or remove components while a caller loops over it.
    std::vector<Component*> all;
    VisitComponents(true, [&](Component& component) { all.push_back(&component); });
    return all;
}

void Node::VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : mComponents) visit(*component);
    for (const auto& child : mChildren) {
        // Only children are tested; the node where the visit starts counts even when inactive.
        if (includeInactive || child->mActive) child->VisitComponents(includeInactive, visit);
    }
}

}  // namespace engine
