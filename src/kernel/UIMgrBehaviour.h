// The screen manager of a scene. When it is created it builds the screens that its hooks name and registers
// their mediators, its proxies and its commands; when it is destroyed it undoes all of that.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kernel/PopUIMgr.h"
#include "kernel/UIMgr.h"
#include "kernel/UIModuleMgr.h"
#include "kernel/core/Command.h"
#include "kernel/core/Mediator.h"
#include "kernel/core/Proxy.h"

class UIMgrBehaviour : public engine::Component {
public:
    using NodeRef = engine::Ref<engine::Node>;

    const NodeRef& Canvas1() const { return mCanvas1; }
    const NodeRef& Canvas2() const { return mCanvas2; }
    const NodeRef& Canvas3() const { return mCanvas3; }
    const NodeRef& Canvas4() const { return mCanvas4; }
    const NodeRef& GlobalRoot() const { return mGlobalRoot; }
    const NodeRef& UIRoot() const { return mUIRoot; }
    UIMgr& UIMgrObj() { return mUIMgr; }
    UIModuleMgr& UIModuleMgrObj() { return mUIModuleMgr; }
    Qv::Kernal::PopUIMgr& PopUIMgrObj() { return mPopUIMgr; }

    // Builds a T from the template under `root`. Only a tracked screen hears `OnStart`.
    template <class T>
    void RegUIView(int viewId, const std::string& viewResource, NodeRef root, bool active = false,
                   bool isTrackingLifeCycle = true) {
        AddScreen<T>(viewId, UIMgr::CreateUIViewObj(viewResource, root, active), isTrackingLifeCycle);
    }
    template <class T>
    void RegResUIView(int viewId, const std::string& viewResource, NodeRef root, bool active = false,
                      bool isTrackingLifeCycle = true) {
        AddScreen<T>(viewId, UIMgr::CreateResUIViewObj(viewResource, root, active), isTrackingLifeCycle);
    }
    // When the screen stands, the mediator that `RegMediatorAsyn` recorded for it is registered too.
    template <class T>
    void RegUIViewAsyn(int viewId, const std::string& viewResource, NodeRef root, bool active = false,
                       bool isTrackingLifeCycle = true) {
        const auto finish = [=, this](NodeRef viewRoot) {
            AddScreen<T>(viewId, viewRoot, isTrackingLifeCycle);
            RegMediator(viewId);
        };
        UIMgr::CreateUIViewObj(viewResource, root, engine::Guard(this, finish), active);
    }

    // A screen's mediator is made from the screen and the registry; any other from nothing.
    template <class T>
    void RegMediator(int viewId = UIView::kNoView) {
        AddMediator(MakeMediator<T>(viewId));
    }
    template <class T>
    void RegMediatorAsyn(int viewId) {
        mdicMediator[viewId] = &UIMgrBehaviour::MakeMediator<T>;
    }
    // Registers the mediator recorded for the id, if there is one.
    void RegMediator(int viewId);

    template <class T>
    void RegProxy() {
        AddProxy(std::make_shared<T>());
    }
    template <class T>
    void RegCommand(const std::string& command) {
        AddCommand(command, CommandKindOf<T>());
    }

    // An empty node stretched over the screen root, or over `parent`.
    NodeRef CreateUIObject(std::string name) const { return CreateUIObject(std::move(name), mUIRoot); }
    static NodeRef CreateUIObject(std::string name, NodeRef parent);

protected:
    virtual std::string GetUIRootName() const { return "Main/Canvas3"; }

    // These run at creation, in this order, unless the screen root is missing.
    virtual void OnInit() {}
    virtual void RegProxys() {}
    virtual void RegAysnMediators() {}
    virtual void InitUIViews() {}
    virtual void RegMediators() {}
    virtual void RegCommands() {}
    virtual void InitFinish() {}
    virtual void PlayBgm() {}

    // Before the first frame.
    virtual void OnStart() {}
    // At destruction, after the screens and before the mediators are removed.
    virtual void OnCleanup() {}
    virtual void StopBgm() {}

private:
    using MediatorKind = std::shared_ptr<Mediator> (UIMgrBehaviour::*)(int viewId);

    void Created() final;
    void Started() final { OnStart(); }
    void Tick() final;
    void Destroyed() final;

    template <class T>
    void AddScreen(int viewId, const NodeRef& viewRoot, bool tracked) {
        AddScreen(std::make_shared<T>(viewId, viewRoot, this), tracked);
    }
    template <class T>
    std::shared_ptr<Mediator> MakeMediator(int viewId) {
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            return std::make_shared<T>(mUIMgr.GetUIView(viewId), &mUIMgr);
        }
    }
    void AddScreen(std::shared_ptr<UIView> view, bool tracked);
    void AddMediator(std::shared_ptr<Mediator> mediator);
    void AddProxy(std::shared_ptr<Proxy> proxy);
    void AddCommand(const std::string& command, CommandKind kind);

    std::vector<std::string> mMediatorNames;
    std::vector<std::string> mProxyNames;
    std::vector<std::string> mCommandNames;
    std::map<int, MediatorKind> mdicMediator;
    NodeRef mGlobalRoot;
    NodeRef mCanvas1, mCanvas2, mCanvas3, mCanvas4;
    NodeRef mUIRoot;
    UIMgr mUIMgr;
    UIModuleMgr mUIModuleMgr;
    Qv::Kernal::PopUIMgr mPopUIMgr;
};
