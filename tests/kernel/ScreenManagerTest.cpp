/*
 * Checks the screen manager: the order of its hooks, the registration of views, mediators and
 * proxies, and showing and hiding by notification or by ID. The pages, panels and managers here
 * write a word at each hook into a shared trace, which the tests take and empty step by step. A
 * notification goes from the facade to the page's mediator and from there to the page, whose own
 * hooks then show up in the trace. The last test covers the module stack, which needs no engine.
 */
#include "kernel/DarvekFacade.h"
#include "kernel/DarvekUiViewMediator.h"
#include "kernel/PopUIView.h"
#include "kernel/UIMgrBehaviour.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::string sTrace;

void Note(const std::string& step) { sTrace += (sTrace.empty() ? "" : " ") + step; }
// Taking the trace empties it, so each expectation covers only what happened since the previous
// one.
std::string Taken() { return std::exchange(sTrace, {}); }

struct Panel : SubUIView {
    using SubUIView::SubUIView;

    void OnControlInit() override { Note("panel"); }
    // A panel has to be removed after its parent's root is gone; the other word would show up in
    // the trace if the order changed.
    void OnRemove() override { Note(ParentView->ViewRoot() ? "panel-too-early" : "panel-removed"); }
};

// The two flags are switched by the tests: refuses makes the page turn down both showing and
// hiding, repeats lets it be shown again while it is open.
struct Page : OSUIView {
    Page(int id, Ref<Node> root, Ref<UIMgrBehaviour> manager) : OSUIView(id, root, manager) {
        CreateSubUIView<Panel>();
    }

    void OnValueInit0() override { Note("value0"); }
    void OnRegControlEvent() override { Note("events"); }
    void OnValueInit1() override { Note("value1"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override { Note("update"); }
    void OnShowBefore() override { Note("show"); }
    void OnHideBefore() override { Note("hide"); }
    bool IsCanShow(const Body*) override { return !refuses; }
    bool IsCanHide(const Body*) override { return !refuses; }
    bool IsRepeat() const override { return repeats; }

    bool refuses = false, repeats = false;
};

struct PageMediator : DarvekUiViewMediator<Page> {
    PageMediator(Ref<UIView> view, Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator("Page", view, uiMgr, "show", "hide") {}
};

// Notes each stage of a manager's life. The stage that builds the views has no word of its own,
// but the page's and panel's words mark its place.
struct PageManager : UIMgrBehaviour {
    void OnInit() override { Note("init"); }
    void RegProxys() override {
        Note("proxies");
        RegProxy<Proxy>();
    }
    void RegAysnMediators() override { Note("records"); }
    void InitUIViews() override { RegUIView<Page>(1, "Page", UIRoot()); }
    void RegMediators() override {
        Note("mediators");
        RegMediator<PageMediator>(1);
    }
    void RegCommands() override {
        Note("commands");
        RegCommand<SimpleCommand>("command");
    }
    void InitFinish() override { Note("finish"); }
    void PlayBgm() override { Note("music"); }
    void OnCleanup() override { Note("cleanup"); }
    void StopBgm() override { Note("silence"); }
};

// Each is taken by the core and then fails in its registration hook.
struct FailingMediator : DarvekMediator {
    FailingMediator() : DarvekMediator("Failing") {}
    void OnLocalRegister() override { throw std::runtime_error("no handlers"); }
};
struct FailingProxy : Proxy {
    FailingProxy() : Proxy("Failing") {}
    void OnRegister() override { throw std::runtime_error("no connection"); }
};

class ScreenManagerTest : public EngineTest {
protected:
    ScreenManagerTest() {
        // Two nodes are called T, one inside A and one directly under the root, so the two kinds
        // of look-up can be told apart.
        AddFile("Page.json", R"({"children": [{"name": "A", "children": [{"name": "T"}]}, {"name": "T"}]})");
    }

    template <class T>
    Ref<T> AddManager() {
        // Made on first use and then shared, so a test can leave it out or put two managers on one
        // canvas.
        if (!mCanvas) mCanvas = Node::Create("Canvas3", Node::Create("Main"));
        return Node::Create("manager")->Add<T>();
    }
    std::string Send(const char* name) {
        sTrace.clear();
        mFacade.SendNotification(name);
        // The start and update hooks run with a frame, not inside the send.
        Step();
        return Taken();
    }

    DarvekFacade& mFacade = DarvekFacade::Ins();
    Ref<Node> mCanvas;
};

TEST_F(ScreenManagerTest, HooksRunInTheirOrderAndOnlyWithAScreenRoot) {
    // Without the canvas that serves as screen root, not even the first hook runs.
    Node::Create("rootless")->Add<PageManager>();
    Step();
    EXPECT_EQ(Taken(), "");

    const auto manager = AddManager<PageManager>();
    Step();
    EXPECT_EQ(Taken(), "init proxies records panel value0 events value1 mediators commands finish music");

    manager->Destroy();
    EXPECT_EQ(Taken(), "panel-removed cleanup silence");
    EXPECT_EQ(mCanvas->ChildCount(), 0);
    EXPECT_FALSE(mFacade.HasMediator("Page") || mFacade.HasProxy("Proxy") || mFacade.HasCommand("command"));
}

TEST_F(ScreenManagerTest, NotificationsShowAndHideAScreenThatAgrees) {
    const auto manager = AddManager<PageManager>();
    // The page exists as soon as the manager is added; no frame has to pass first.
    const Ref<Page> page = manager->UIMgrObj().GetUIView(1).As<Page>();
    // Without this the page gets no update calls, and the other tests see none.
    page->StartUpdate();

    // Hiding a hidden page runs no hook. A second show of an open one does nothing either unless
    // the page repeats, and even then the start hook does not run again.
    EXPECT_EQ(Send("hide"), "");
    EXPECT_EQ(Send("show"), "show start update");
    EXPECT_TRUE(page->ViewRoot()->IsActive());
    EXPECT_EQ(Send("show"), "update");
    page->repeats = true;
    EXPECT_EQ(Send("show"), "show update");

    page->refuses = true;
    // Two sends, each with just the frame's update: the page refused both and stayed open. The two
    // traces are joined without a blank.
    EXPECT_EQ(Send("show") + Send("hide"), "updateupdate");
    page->refuses = false;
    EXPECT_EQ(Send("hide"), "hide");
    EXPECT_FALSE(page->ViewRoot()->IsActive());

    manager->UIMgrObj().UnregUIView(1);
    EXPECT_EQ(Send("show"), "");
}

TEST_F(ScreenManagerTest, ASecondRegistrationNeverHarmsTheFirst) {
    const auto manager = AddManager<PageManager>();
    Taken();
    // The ID is taken, so no second page is built; its constructor and hooks would have left words
    // in the trace.
    manager->RegUIView<Page>(1, "Page", mCanvas);
    EXPECT_EQ(Taken(), "");
    // Within one manager a repeated mediator is only logged.
    manager->RegMediator<PageMediator>(1);
    EXPECT_EQ(mLog.Take("Mediator Name[Page]重复"), 1);

    const auto other = AddManager<UIMgrBehaviour>();
    other->RegUIView<Page>(1, "Page", mCanvas);
    // The second manager has its own IDs, so its page 1 is accepted, but the mediator's name is
    // taken in the shared facade. Destroying this manager must not take the first one's mediator
    // along.
    EXPECT_THROW(other->RegMediator<PageMediator>(1), std::invalid_argument);
    other->Destroy();
    EXPECT_EQ(Send("show"), "show start");
}

// The facade has already accepted the object when its hook throws, so the manager must still
// remove it. A leftover would show in the second round, where the name would be refused with a
// different exception.
TEST_F(ScreenManagerTest, WhatFailsInItsRegistrationHookGoesWithItsManager) {
    for (int manager = 0; manager < 2; ++manager) {
        const auto failing = AddManager<UIMgrBehaviour>();
        EXPECT_THROW(failing->RegMediator<FailingMediator>(), std::runtime_error);
        EXPECT_THROW(failing->RegProxy<FailingProxy>(), std::runtime_error);
        failing->Destroy();
        EXPECT_FALSE(mFacade.HasMediator("Failing") || mFacade.HasProxy("Failing")) << manager;
    }
}

TEST_F(ScreenManagerTest, ARecordedMediatorIsRegisteredOnlyWhenAskedFor) {
    const auto manager = AddManager<UIMgrBehaviour>();
    // Only the kind is recorded, so this may come before the view exists. Asking for ID 2, which
    // has no record, does nothing.
    manager->RegMediatorAsyn<PageMediator>(1);
    manager->RegUIView<Page>(1, "Page", mCanvas);
    manager->RegMediator(2);
    EXPECT_EQ(Send("show"), "");
    manager->RegMediator(1);
    EXPECT_EQ(Send("show"), "show start");
}

// With the canvas inactive the page is invisible anyway, so hiding it has to change the page's own
// state, or it would reappear with the canvas.
TEST_F(ScreenManagerTest, AScreenHiddenUnderAnInactiveParentDoesNotComeBackWithIt) {
    const auto manager = AddManager<PageManager>();
    Send("show");
    mCanvas->SetActive(false);
    Send("hide");
    mCanvas->SetActive(true);
    EXPECT_FALSE(manager->UIMgrObj().GetUIView(1)->ViewRoot()->IsActive());
}

TEST_F(ScreenManagerTest, LookUpsSearchDepthFirstOrFollowAPath) {
    const Ref<UIView> page = AddManager<PageManager>()->UIMgrObj().GetUIView(1);
    // FindChild goes down into A first and meets its T there, whereas FindChildObject reads "T" as
    // a path from the root and gets the second child.
    EXPECT_EQ(UIView::FindChild(page->ViewRoot(), "T"), page->FindChildObject("A/T"));
    EXPECT_EQ(page->FindChildObject("T"), page->ViewRoot()->Child(1));
    // A missing component gives an empty reference, but a missing key is an error that names the
    // page.
    EXPECT_FALSE(page->FindChildComponent<Component>("B"));
    EXPECT_THAT([&] { page->Keyed("title"); },
                testing::ThrowsMessage<std::runtime_error>("Page has no node with the key title"));
}

TEST_F(ScreenManagerTest, APopUpScalesInAndOutAndAShowCallsOffAHide) {
    const auto manager = AddManager<UIMgrBehaviour>();
    manager->RegUIView<PopUIView>(1, "Page", mCanvas);
    UIMgr& screens = manager->UIMgrObj();
    const Ref<Node> root = screens.GetUIView(1)->ViewRoot();

    screens.ShowUI(1);
    // The pop-up grows from nothing and overshoots its full size on the way.
    EXPECT_EQ(root->Scale().x, 0);
    Wait(0.25);
    EXPECT_GT(root->Scale().x, 1);

    screens.HideUI(1);
    Wait(0.2);
    const Body atOnce;
    // A show with a body, even an empty one, skips the growth. It comes in the middle of the hide,
    // and the long wait after it proves that the old hide no longer switches the node off.
    screens.ShowUI(1, &atOnce);
    Step();
    EXPECT_EQ(root->Scale().x, 1);
    Wait(1);
    EXPECT_TRUE(root->IsActive());

    // The node stays active while it shrinks, for more than 0.3 and at most 0.4 seconds.
    screens.HideUI(1);
    Wait(0.3);
    EXPECT_TRUE(root->IsActive());
    Wait(0.1);
    EXPECT_FALSE(root->IsActive());
}

struct NotingModule : IUIModule {
    explicit NotingModule(std::string name) : name(std::move(name)) {}

    void ShowModule() override { Note("+" + name); }
    void HideModule() override { Note("-" + name); }

    std::string name;
};

// Pushing b hides a, and popping b shows a again. The second pop finds only one module and leaves
// it, so the cleanup is what finally hides a.
TEST(UIModuleMgrTest, OnlyTheTopModuleShowsAndTheLastStays) {
    UIModuleMgr modules;
    for (const char* name : {"a", "b"}) modules.PushModule(std::make_unique<NotingModule>(name));
    for (int pop = 0; pop < 2; ++pop) modules.PopModule();
    EXPECT_EQ(Taken(), "+a -a +b -b +a");
    modules.OnCleanup();
    EXPECT_EQ(Taken(), "-a");
}

}  // namespace
