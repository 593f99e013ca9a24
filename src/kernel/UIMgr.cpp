/*
 * Keeps screens by id, together with the set of ids that are shown, and runs the screens' hooks in
 * a fixed order. A show or hide first asks the screen for permission, then updates the set, and
 * only then runs the hooks, so a hook that asks IsShow gets the new state.
 */
#include "kernel/UIMgr.h"

#include "resources/SimpleResMgr.h"

using namespace engine;

namespace {

Ref<Node> Fitted(const Ref<Node>& root, bool active) {
    root->Stretch();
    root->SetActive(active);
    return root;
}

}  // namespace

void UIMgr::RegUIView(int id, std::shared_ptr<UIView> view) {
    // The entry is made before the hooks run, so they can already find the screen by its id. For a
    // taken id, the new screen gets no hooks at all.
    if (!mUIViewDict.try_emplace(id, view).second) return;
    view->OnControlInit();
    view->OnValueInit0();
    view->OnRegControlEvent();
    view->OnValueInit1();
}

void UIMgr::UnregUIView(int id) {
    mVisibleIds.erase(id);
    // The extracted entry keeps the screen alive during OnRemove, when the id is already free
    // again. An unknown id gives an empty entry.
    if (const auto entry = mUIViewDict.extract(id)) entry.mapped()->OnRemove();
}

void UIMgr::ShowUI(int id, const Body* body) {
    const auto view = Find(id);
    if (!view || !view->IsCanShow(body)) return;
    // The insertion fails for an id that is already shown, and then only a repeatable screen runs
    // its show hooks again.
    if (!mVisibleIds.insert(id).second && !view->IsRepeat()) return;
    view->OnShowBefore();
    view->OnShow(body);
}

void UIMgr::HideUI(int id, const Body* body) {
    const auto view = Find(id);
    // IsShow has to be asked first, since view is null for an id that was never registered.
    if (!IsShow(id) || !view->IsCanHide(body)) return;
    mVisibleIds.erase(id);
    view->OnHideBefore();
    view->OnHide(body);
}

void UIMgr::OnUpdate(float delta) {
    // By id and not by iterator, so that an update may show and hide screens.
    for (auto next = mVisibleIds.begin(); next != mVisibleIds.end();) {
        const int id = *next;
        if (const auto view = Find(id); view->IsUpdate()) view->OnUpdate(delta);
        // With 2, 5 and 9 shown, an update of 5 that hides 9 and shows 3 and 7 leads on to 7,
        // while 3 waits for the next call.
        next = mVisibleIds.upper_bound(id);
    }
}

void UIMgr::OnCleanup() {
    mVisibleIds.clear();
    // The dictionary is emptied before the first OnRemove, so a hook that registers or unregisters
    // screens cannot disturb this loop.
    for (const auto& [id, view] : std::exchange(mUIViewDict, {})) view->OnRemove();
}

std::shared_ptr<UIView> UIMgr::Find(int id) const {
    const auto entry = mUIViewDict.find(id);
    return entry == mUIViewDict.end() ? nullptr : entry->second;
}

Ref<Node> UIMgr::CreateUIViewObj(const std::string& path, NodeRef parent, bool active) {
    return Fitted(SimpleResMgr::Ins().Instantiation(path, parent), active);
}

Ref<Node> UIMgr::CreateResUIViewObj(const std::string& path, NodeRef parent, bool active) {
    return Fitted(SimpleResMgr::Ins().InstantiationRes(path, parent), active);
}

void UIMgr::CreateUIViewObj(const std::string& path, NodeRef parent, std::function<void(NodeRef)> callback,
                            bool active) {
    SimpleResMgr::Ins().InstantiationAsyn(
        path, parent,
        [callback = std::move(callback), active](NodeRef root) { callback(Fitted(root, active)); });
}
