/*
 * Sets up the screens, mediators, proxies and commands of one scene and takes them down again.
 * Created finds the canvases and runs the set-up hooks; whatever these register goes through
 * RegisterOnce, which notes the names this manager must give back. Tick updates the shown screens,
 * and Destroyed clears modules and screens before it removes the noted names from the facade.
 */
#include "kernel/UIMgrBehaviour.h"

#include <algorithm>

#include "engine/Memory.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "kernel/DarvekFacade.h"
#include "util/LogMgr.h"

using namespace engine;

namespace {

// A name is noted once the facade has taken it, even when the registration hook then throws: the facade
// keeps what it took, and only the removal at the end of this manager gives the name back. A name that it
// refuses is another manager's, and must not be removed with this one.
template <class Registration, class Held>
void RegisterOnce(std::vector<std::string>& names, const char* role, const std::string& name,
                  Registration registration, Held held) {
    // A name this manager has already noted is logged and skipped, and the first registration
    // stays.
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        return LogMgr::Ins().LogError(fmt::format("{} Name[{}]重复", role, name));
    }
    DarvekFacade& facade = DarvekFacade::Ins();
    // This must be asked before the registration, because after a throw a name that was already
    // held looks the same as one that was just taken.
    const bool someoneElses = (facade.*held)(name);
    try {
        registration(facade);
    } catch (...) {
        if (!someoneElses && (facade.*held)(name)) names.push_back(name);
        throw;
    }
    names.push_back(name);
}

}  // namespace

void UIMgrBehaviour::Created() {
    const Scene& scene = Scene::Get();
    mCanvas1 = scene.Find("Canvas1");
    mCanvas2 = scene.Find("Canvas2");
    mCanvas3 = scene.Find("Canvas3");
    mCanvas4 = scene.Find("Canvas4");
    if (mCanvas2) mGlobalRoot = mCanvas2->Find("Global");
    mUIRoot = scene.Find(GetUIRootName());
    mUIModuleMgr.Behaviour = this;
    if (!mUIRoot) return;

    OnInit();
    RegProxys();
    // These are recorded before the screens are built, because a screen that finishes loading
    // looks up its mediator by id at that moment.
    RegAysnMediators();
    InitUIViews();
    // These follow the screens, since a mediator made for a screen gets that screen from mUIMgr
    // when it is constructed.
    RegMediators();
    RegCommands();
    InitFinish();
    PlayBgm();
}

void UIMgrBehaviour::Tick() { mUIMgr.OnUpdate(Time::Delta()); }

void UIMgrBehaviour::Destroyed() {
    // The modules go first, so that their HideModule still finds the screens and mediators in
    // place.
    mUIModuleMgr.OnCleanup();
    mUIMgr.OnCleanup();
    OnCleanup();
    mUIRoot = {};
    StopBgm();

    DarvekFacade& facade = DarvekFacade::Ins();
    // The list is moved out before the loop, so a removal that changes the member does not affect
    // the names being walked.
    for (const std::string& name : std::exchange(mMediatorNames, {})) facade.RemoveMediator(name);
    for (const std::string& name : std::exchange(mProxyNames, {})) facade.RemoveProxy(name);
    for (const std::string& name : std::exchange(mCommandNames, {})) facade.RemoveCommand(name);
    mdicMediator.clear();
    ReturnFreedMemory();
}

void UIMgrBehaviour::RegMediator(int viewId) {
    const auto recorded = mdicMediator.find(viewId);
    // The recorded pointer fixes only the mediator's type. The mediator itself is built here, once
    // the screen exists, and an id without a record is ignored.
    if (recorded != mdicMediator.end()) AddMediator((this->*recorded->second)(viewId));
}

Ref<Node> UIMgrBehaviour::CreateUIObject(std::string name, NodeRef parent) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->Stretch();
    return node;
}

void UIMgrBehaviour::AddScreen(std::shared_ptr<UIView> view, bool tracked) {
    // The relay sits on the screen's own root, so a root that was created inactive passes on
    // OnStart only after it becomes active.
    if (tracked) view->ViewRoot()->Add<Qv::Kernal::LifecycleBehaviour>()->TrackingObj = view.get();
    mUIMgr.RegUIView(view->ViewId(), view);
}

void UIMgrBehaviour::AddMediator(std::shared_ptr<Mediator> mediator) {
    RegisterOnce(
        mMediatorNames, "Mediator", mediator->MediatorName(),
        [&](Facade& facade) { facade.RegisterMediator(mediator); }, &Facade::HasMediator);
}

void UIMgrBehaviour::AddProxy(std::shared_ptr<Proxy> proxy) {
    RegisterOnce(
        mProxyNames, "Proxy", proxy->ProxyName(), [&](Facade& facade) { facade.RegisterProxy(proxy); },
        &Facade::HasProxy);
}

void UIMgrBehaviour::AddCommand(const std::string& command, CommandKind kind) {
    RegisterOnce(
        mCommandNames, "command", command, [&](Facade& facade) { facade.RegisterCommand(command, kind); },
        &Facade::HasCommand);
}
