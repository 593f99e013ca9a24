// The base of every screen: a tree of nodes copied from a template, and the hooks that its manager calls.
// A screen takes over the constructor with `using UIView::UIView;`.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "kernel/Body.h"
#include "kernel/LifecycleBehaviour.h"

class UIMgrBehaviour;

// What screens and their sub-panels have in common.
class IUIView {
public:
    virtual ~IUIView() = default;

    // At registration, in this order.
    virtual void OnControlInit() {}
    virtual void OnValueInit0() {}
    virtual void OnRegControlEvent() {}

    virtual void OnRemove() {}
};

class UIView : public Qv::Kernal::ILifecycle, public IUIView {
public:
    static constexpr int kNoView = -1;

    UIView(int viewId, engine::Ref<engine::Node> viewRoot, engine::Ref<UIMgrBehaviour> behaviour);

    int ViewId() const { return mViewId; }
    void SetViewId(int viewId) { mViewId = viewId; }
    const engine::Ref<engine::Node>& ViewRoot() const { return mViewRoot; }
    void SetViewRoot(engine::Ref<engine::Node> root) { mViewRoot = std::move(root); }
    const engine::Ref<UIMgrBehaviour>& Behaviour() const { return mBehaviour; }
    void SetBehaviour(engine::Ref<UIMgrBehaviour> behaviour) { mBehaviour = std::move(behaviour); }

    void StartUpdate() { mIsUpdate = true; }
    void StopUpdate() { mIsUpdate = false; }
    bool IsUpdate() const { return mIsUpdate; }

    // The node that the template gave this key, or its T. These throw, naming the key, when it is missing.
    engine::Ref<engine::Node> Keyed(std::string_view key) const;
    template <class T>
    engine::Ref<T> Keyed(std::string_view key) const {
        const engine::Ref<T> component = Keyed(key)->template Get<T>();
        if (!component) ThrowMissing(TypeName(typeid(T)), key);
        return component;
    }

    // At a "/" path below the root; empty when it is missing.
    engine::Ref<engine::Node> FindChildObject(std::string_view path) const;
    template <class T>
    engine::Ref<T> FindChildComponent(std::string_view path) const {
        const engine::Ref<engine::Node> child = FindChildObject(path);
        return child ? child->Get<T>() : engine::Ref<T>();
    }
    // The first descendant of that name, depth first.
    static engine::Ref<engine::Node> FindChild(const engine::Ref<engine::Node>& parent,
                                               std::string_view name);

    // The last hook of the registration.
    virtual void OnValueInit1() {}
    // Destroys the root.
    void OnRemove() override;
    // Every frame while the screen is visible, after `StartUpdate`.
    virtual void OnUpdate(float /*delta*/) {}

    virtual bool IsCanShow(const Body*) { return true; }
    virtual void OnShowBefore() {}
    // Activates the root.
    virtual void OnShow(const Body* body);
    virtual bool IsCanHide(const Body*) { return true; }
    virtual void OnHideBefore() {}
    // Deactivates the root.
    virtual void OnHide(const Body* body);
    // Whether a show of the visible screen runs the show hooks again.
    virtual bool IsRepeat() const { return false; }
    // Once, in the first frame in which the root of a tracked screen is active.
    void OnStart() override {}

private:
    [[noreturn]] void ThrowMissing(const std::string& what, std::string_view key) const;

    int mViewId;
    engine::Ref<engine::Node> mViewRoot;
    engine::Ref<UIMgrBehaviour> mBehaviour;
    bool mIsUpdate = false;
};
