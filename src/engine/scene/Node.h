// One object of the scene: a name, a place, a rectangle, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

// Where a node lies in its parent; y is up. The anchors are two points of the parent's rectangle, as
// shares of its size. The node's rectangle is the span between them, grown by `sizeDelta`; its pivot,
// the origin of its own space, lies `anchoredPosition` from the same share of that span.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{0, 0};
    Vec2 scale{1, 1};
    // Degrees; z turns anticlockwise. The view is flat: x and y only foreshorten, and depth is not shown.
    Vec3 angles{0, 0, 0};
    float depth = 0;

    Rect RectIn(const Rect& parent) const;
    Vec2 AnchorIn(const Rect& parent) const;
    Affine TransformIn(const Rect& parent) const;
};

class Node : public Object {
public:
    // A new active node, last among the parent's children or at the scene's root.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    // A copy of the node and all below it, under the same name. References among the copied
    // components point into the copy; listeners are not copied.
    Ref<Node> Copy(Ref<Node> parent) const;
    // Takes the node and all below it out of the scene at once; the memory lasts to the frame's end.
    void Destroy();
    // The root of this node's tree survives scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // The template's `key` for this node, or empty.
    const std::string& Key() const { return mKey; }
    // The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActive() const { return mActive; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    // Empty for a node at the scene's root.
    Ref<Node> Parent() const;
    // Becomes the last child; the placement is kept as it is. The same parent changes nothing.
    void SetParent(Ref<Node> parent);
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Ref<Node> Child(int index) const { return mChildren.at(index).get(); }
    // A snapshot, so the loop over it may destroy or move children.
    std::vector<Ref<Node>> Children() const;
    // Later siblings are drawn on top. An index past the end means the last place.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();

    // The descendant at a "/" path of names, active or not.
    Ref<Node> Find(std::string_view path) const;
    // The first descendant, depth first, that its template gave this key.
    Ref<Node> Keyed(std::string_view key) const;

    // The pivot, measured from the parent's pivot.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    Vec2 AnchoredPosition() const { return mPlacement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Place(mPlacement.anchoredPosition, position); }
    Vec2 Scale() const { return mPlacement.scale; }
    void SetScale(Vec2 scale) { Place(mPlacement.scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }
    float Rotation() const { return mPlacement.angles.z; }
    void SetRotation(float degrees) { SetAngles({0, 0, degrees}); }
    Vec3 Angles() const { return mPlacement.angles; }
    void SetAngles(Vec3 degrees) { Place(mPlacement.angles, degrees); }
    float Depth() const { return mPlacement.depth; }
    void SetDepth(float depth) { mPlacement.depth = depth; }

    // The rectangle in the node's own space.
    Rect LocalRect() const { return mPlacement.RectIn(ParentRect()); }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    Vec2 SizeDelta() const { return mPlacement.sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Place(mPlacement.sizeDelta, delta); }
    void SetPivot(Vec2 pivot) { Place(mPlacement.pivot, pivot); }
    void SetAnchors(Vec2 min, Vec2 max);
    // Fills the parent's rectangle.
    void Stretch();
    const Placement& GetPlacement() const { return mPlacement; }
    void SetPlacement(const Placement& placement);

    // World space is the screen: units from its bottom left corner, as pointer events give them.
    Affine WorldTransform() const;
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 world);
    Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }

    // The component's Created and Enabled run before this returns; what they throw is logged.
    template <class T>
    Ref<T> Add() {
        const Ref<T> component = static_cast<T*>(&Attach(MakeComponent<T>));
        if (mInScene) Awaken({component.Get()});
        return component;
    }
    // The first component that is a T.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : mComponents) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    // The nearest T on this node or above it.
    template <class T>
    Ref<T> GetAbove() const {
        const Ref<T> found = Get<T>();
        return found || !mParent ? found : mParent->GetAbove<T>();
    }
    // Every T on this node and below it, depth first; inactive children are skipped unless asked for.
    template <class T>
    std::vector<Ref<T>> GetAllBelow(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        VisitComponents(includeInactive, [&](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

private:
    friend class Component;
    friend class Outline;
    friend class Scene;
    friend class Template;
    friend class TemplateReader;

    template <class T>
    void Place(T& field, T value) {
        if (field == value) return;
        field = value;
        Redraw();
    }

    void Redraw() const;
    Rect ParentRect() const;
    Component& Attach(Component::Factory factory);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    static void Awaken(const std::vector<Component*>& components);
    std::vector<Component*> AllComponents() const;
    void InheritActivity();
    void RefreshActivity();
    void MarkDying();
    void CutRefs();
    std::unique_ptr<Node> CopyTree() const;
    void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;
    std::unique_ptr<Node> CopyShape(std::vector<std::pair<const Object*, Object*>>& copies) const;

    std::string mName;
    std::string mKey;
    Placement mPlacement;
    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    bool mActive = true;
    bool mActiveInHierarchy = false;
    // False for the nodes of a template, whose components never run.
    bool mInScene = false;
    bool mKept = false;
    bool mDying = false;
};

}  // namespace engine
