/*
 * Starts the whole game inside the test engine and checks what a start leaves behind: the scene
 * and its nodes, the registered mediators and proxies, the application data filled from the
 * settings, or the failure thrown when a file is damaged. Settings and broken files are put in
 * place before the fixture's Start, since the start is what reads them. Other tests go on from the
 * running game to the back key, a change of scene and stacked pop-ups, letting game time pass with
 * Wait or WaitUntil between an action and its check.
 */
#include "app/GlobalUIMgrBehaviour.h"
#include "app/Launch.h"
#include "app/LoadingInitMgrBehaviour.h"
#include "app/ScreenPattern.h"
#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Host.h"
#include "engine/ui/Button.h"
#include "game/GameModel.h"
#include "kernel/DarvekFacade.h"
#include "kernel/SceneMgrBehaviour.h"
#include "net/tcp/GameNetMgr.h"
#include "support/EngineTest.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class StartUpTest : public EngineTest {
protected:
    // Answers an empty Ref where nothing has that path, so a result can be tested as a plain truth
    // value.
    static Ref<Node> Find(std::string_view path) { return Scene::Get().Root().Find(path); }

    // Starts the game of a player who has agreed to the privacy declaration, which is then no pop-up in the
    // way.
    static void Start(const LaunchOptions& options = {}) {
        GameModel::Ins().SetPrivacyAgreementDeclared(true);
        StartGame(options);
    }
};

TEST_F(StartUpTest, ReachesLoginWithTheSharedPartsAndNothingOfLoading) {
    Start();
    EXPECT_EQ(Scene::Get().CurrentName(), "Login");
    EXPECT_TRUE(Find("Main/Canvas3/Login") && Find("Main/Canvas3/MaskView") && Find("Main/Canvas4/TipsView"));
    EXPECT_FALSE(Find("Main/Canvas3/Loading"));
    EXPECT_FALSE(DarvekFacade::Ins().HasMediator("LoadingMediator"));
    EXPECT_TRUE(DarvekFacade::Ins().HasMediator("ChrysanthemumMediator"));
    EXPECT_TRUE(DarvekFacade::Ins().HasProxy("NetConnectProxy"));
    EXPECT_TRUE(Find("Main/GlobalMgr")->Get<Qv::Kernal::GameNetMgr>());
    // Searches the whole tree below Main, so a second copy of the shared parts on any node would
    // fail here.
    EXPECT_EQ(Find("Main")->GetAllBelow<GlobalUIMgrBehaviour>().size(), 1u);

    // ElementsAre wants the complete list: the music is started once and nothing else has sounded
    // by then.
    EXPECT_THAT(mSounds, ElementsAre("Bgm"));
    EXPECT_NE(GameModel::Ins().AccountID, 0);
    EXPECT_FALSE(AppBaseDataVO::Ins().IsOpenDebug || AppBaseDataVO::Ins().IsOpenTestPanel);
    // The action is empty because only the handle matters: routines must still be accepted once
    // the loading scene is gone.
    EXPECT_TRUE(SimpleRoutineMgr::Ins().WaitSecondDoAction(1, [] {}).IsRunning());
}

TEST_F(StartUpTest, TheSettingsAndTheDebugOptionReachTheApplicationData) {
    WriteFile(Engine::Get().GetFolders().settings / "plinkora.toml", R"(
        game.type = "debug"
        game_config = { debug_origin = "http://debug:8004/", second_origin = "http://public" }
        login_server.frame_key = "12345678"
    )");
    Start({.debug = true});
    const AppBaseDataVO& data = AppBaseDataVO::Ins();
    // The origin in the file ends in a slash, and the joined address still has a single one before
    // "api".
    EXPECT_EQ(data.SRealmName1, "http://debug:8004/api/gameConfig");
    // Under the debug game type the second origin is left out, although the file gives one.
    EXPECT_EQ(data.SRealmName2, "");
    EXPECT_EQ(data.SSvrKey, "12345678");
    EXPECT_EQ(data.ResLoadType, ResLoadType::Resource);
    // Both are false after a start without options, as the test above checks.
    EXPECT_TRUE(data.IsOpenDebug && data.IsOpenTestPanel);
}

// What the player is shown in a message box is the failure's cause.
TEST_F(StartUpTest, ASettingsFileThatIsDamagedOrAskedForAndMissingEndsTheStartAsAFailure) {
    const std::filesystem::path standard = Engine::Get().GetFolders().settings / "plinkora.toml";
    const struct {
        const char* name;
        LaunchOptions options;
        const char* cause;
    } kCases[] = {
        {"damaged", {}, "plinkora.toml:1:"},
        {"missing", {.settingsFile = mFolder / "absent.toml"}, "absent.toml: cannot read"},
    };
    // The unclosed bracket is on the first line, hence the "1" in the expected cause. The file
    // stays damaged for the second case too, which must fail over absent.toml instead: a file
    // asked for is not passed over in favour of the standard one.
    WriteFile(standard, "[gateway");
    for (const auto& [name, options, cause] : kCases) {
        SCOPED_TRACE(name);
        // Start is wrapped in a lambda because the matcher has to make the call itself to catch
        // what it throws. It looks at the cause field, not at what().
        EXPECT_THAT([&] { Start(options); }, testing::Throws<StartFailure>(testing::Field(
                                                 &StartFailure::cause, testing::HasSubstr(cause))));
    }
}

TEST_F(StartUpTest, AnalyticsStartOnlyWhenAskedForAndWithAKey) {
    std::vector<HostArguments> starts;
    Host::Get().Offer("StartAnalytics", [&](const HostArguments& arguments) {
        starts.push_back(arguments);
        return HostValue();
    });
    LoadingInitMgrBehaviour::StartAnalytics();
    // Set in memory, not through a file, and it outlasts the start: the last call below still
    // passes it on.
    Settings::Ins().services.analyticsKey = "key";
    Start();
    // Covers two cases at once: asked for without a key, and a key there without anyone asking.
    EXPECT_TRUE(starts.empty());
    LoadingInitMgrBehaviour::StartAnalytics();
    EXPECT_THAT(starts, ElementsAre(HostArguments{std::string("key"), std::string("Android")}));
}

// A file to break, and the text that must then turn up both in the failure and in the log.
struct Damage {
    const char* file;
    const char* named;
};

class DamagedStoreTest : public StartUpTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, EndsTheStartWithItsError) {
    AddFile(GetParam().file, "{ broken");
    EXPECT_THAT([] { Start(); }, testing::ThrowsMessage<StartFailure>(testing::HasSubstr(GetParam().named)));
    // The error must be logged as well as thrown, and logged only once on its way up.
    EXPECT_EQ(mLog.Take(GetParam().named), 1);
}

// The files are needed at different points of a start: a data table, the scene itself and the
// template of a shared view.
INSTANTIATE_TEST_SUITE_P(AtEachStage, DamagedStoreTest,
                         testing::Values(Damage{"BinConfigData/chapter.json", "level table"},
                                         Damage{"Scenes/Login.json", "Scenes/Login"},
                                         Damage{"Templates/View/TipPanelView.json", "TipPanelView"}));

TEST_F(StartUpTest, TheBackKeyQuitsOnlyWhenPressedTwiceWithinASecond) {
    Start();
    std::vector<std::string> hints;
    Host::Get().Offer("ToastMsg", [&](const HostArguments& arguments) {
        hints.push_back(std::get<std::string>(arguments.at(0)));
        return HostValue();
    });

    // Each pause follows its press. The second press comes 1.5 seconds after the first, too late,
    // so it only hints again; the third comes 0.5 seconds after the second and quits without a
    // hint. That makes three presses but two hints.
    for (const double pause : {1.5, 0.5, 0.1}) {
        EXPECT_FALSE(Engine::Get().IsQuitRequested());
        Input::Get().PressKey(Key::Back);
        Wait(pause);
    }
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
    EXPECT_THAT(hints, ElementsAre("再次点击退出游戏!", "再次点击退出游戏!"));
}

TEST_F(StartUpTest, ABackgroundChangeCleansUpReportsAndLoadsThePackOnce) {
    Start();
    DarvekFacade::Ins().SendNotification("SHOW_TIPSPANEL_VIEW",
                                         Body::ValueParamsFactory({"Sure?", nullptr, nullptr}));
    ASSERT_EQ(PopUIView::PopUiMgr().Count(), 1);

    const Ref<SceneMgrBehaviour> scenes = SceneMgrBehaviour::Ins();
    AppBaseDataVO::Ins().ResLoadType = ResLoadType::AssetBundle;
    std::vector<std::string> packs;
    // Stands in for the real loader: it notes each request and hands back an arbitrary object as
    // the loaded pack.
    scenes->loadScenesPack = [&](const std::string& name) {
        packs.push_back(name);
        return std::make_shared<int>();
    };
    std::vector<float> reports;
    scenes->LoadSceneAsync(ScenesOption::Hall,
                           [&](const SceneLoadProgress& load) { reports.push_back(load.Progress()); });
    // Checked before any time passes: the pop-ups are cleared within the call itself, not when the
    // new scene arrives.
    EXPECT_EQ(PopUIView::PopUiMgr().Count(), 0);
    ASSERT_TRUE(WaitUntil([] { return Scene::Get().CurrentName() == "Hall"; }));
    // A single report, already at 1, with no partial values before it.
    EXPECT_THAT(reports, ElementsAre(1));
    EXPECT_FALSE(Find("Main/Canvas3/Login"));
    EXPECT_TRUE(Find("Main/Canvas3/MaskView"));

    // Every name is free again for the way back.
    scenes->LoadSceneAsync(ScenesOption::Login);
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Find("Main/Canvas3/Login")); }));
    // Two changes of scene, to Hall and back to Login, share the one load.
    EXPECT_THAT(packs, ElementsAre("Scenes"));
}

// Three buttons side by side: one on a plain screen, and one on each of two pop-ups.
class StackedPopUpsTest : public StartUpTest {
protected:
    // The ids also serve as places from left to right, see PlaceOf.
    enum { kScreen, kLower, kUpper };

    StackedPopUpsTest() {
        Start();
        AddFile("Pad.json", R"({"children": [{"name": "button", "size": [100, 100], "Button": {}}]})");
        mManager = Node::Create("manager")->Add<UIMgrBehaviour>();
        const Ref<Node> root = mManager->CreateUIObject("Test");
        // Registered as active, so it needs no ShowUI, unlike the two pop-ups.
        mManager->RegUIView<UIView>(kScreen, "Pad", root, /*active=*/true);
        for (const int id : {kLower, kUpper}) mManager->RegUIView<TemplateView>(id, "Pad", root);
        for (const int id : {kScreen, kLower, kUpper}) {
            const auto button = mManager->UIMgrObj().GetUIView(id)->FindChildComponent<Button>("button");
            // All three come from the same template and would lie on top of each other. PlaceOf
            // puts them at x = 160, 360 and 560, which keeps buttons 100 wide apart, so a click
            // can meet only one of them.
            button->GetNode()->SetWorldPosition(PlaceOf(id));
            button->onClick.Add([this, id] { mClicked.push_back(id); });
        }
        // The order matters: the one shown last is the upper.
        for (const int id : {kLower, kUpper}) mManager->UIMgrObj().ShowUI(id);
    }

    static Vec2 PlaceOf(int id) { return {160 + 200 * id, 640}; }

    // Clicks all three places and answers the ids whose buttons responded, in that order. The wait
    // lets a pop-up just shown or hidden settle first, and the exchange empties the record for the
    // next call.
    std::vector<int> Reachable() {
        Wait(1);
        for (const int id : {kScreen, kLower, kUpper}) Click(PlaceOf(id));
        return std::exchange(mClicked, {});
    }

    Ref<UIMgrBehaviour> mManager;
    std::vector<int> mClicked;
};

TEST_F(StackedPopUpsTest, HandTheMaskDown) {
    EXPECT_THAT(Reachable(), ElementsAre(kUpper));
    mManager->UIMgrObj().HideUI(kUpper);
    // The mask now lies under the lower pop-up, so that one answers while the screen stays
    // covered.
    EXPECT_THAT(Reachable(), ElementsAre(kLower));
    mManager->UIMgrObj().HideUI(kLower);
    EXPECT_THAT(Reachable(), ElementsAre(kScreen));
}

TEST_F(StackedPopUpsTest, TheUpperStaysInReachWhenTheLowerClosesFirst) {
    mManager->UIMgrObj().HideUI(kLower);
    // It takes the upper one's entry off the stack, so the mask is sent behind its own root.
    EXPECT_EQ(Find("Main/Canvas3/Test")->Children().back(),
              mManager->UIMgrObj().GetUIView(kLower)->ViewRoot());
    // The upper pop-up still answers and the plain screen is still covered, although the lower one
    // closed out of turn.
    EXPECT_THAT(Reachable(), ElementsAre(kUpper));
    mManager->UIMgrObj().HideUI(kUpper);
    EXPECT_THAT(Reachable(), ElementsAre(kScreen));
}

}  // namespace
