/*
 * Plays the login screen through simulated frames and clicks against a local server, and checks
 * which buttons it offers, what it sends and what the spinner and toasts say. The screen reads
 * shared state such as AppBaseDataVO, Settings and the stored "LoginData", so the tests set these
 * up before they build it or raise its events. BuildScreen brings the view up together with its
 * mediator, while RebuildScreen registers the bare view, again and again within one test. Requests
 * are then read back from the server, and toasts from the list that Sent returns.
 */
#include "config/AppPlayerDataVO.h"
#include "kernel/SceneMgrBehaviour.h"
#include "net/update/UpdateHelper.h"
#include "platform/login/LoginFixture.h"
#include "platform/login/LoginMediator.h"
#include "platform/login/NetConnectMediator.h"
#include "platform/login/TestPanelUIView.h"
#include "support/WebServer.h"
#include "util/PlayerPrefsHelper.h"

using namespace engine;
using ::Platform::Login::UserLoginReq2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LoginScreenTest : public LoginFixture {
protected:
    void BuildScreen() {
        mRoot = Register<LoginUIView, LoginMediator>(UIViewResConstants::LOGIN_VIEW_TEMPLATE_PATH);
        Open("SHOW_LOGIN_VIEW", {}, 0.1);
    }
    // Replaces the screen, so that one test can go through several configurations. The view is
    // registered without its mediator, and the new root is taken as the last child of the UI root,
    // which holds only while nothing else is added after it.
    void RebuildScreen() {
        if (mRoot) mRoot->Destroy();
        mScreens->GetNode()->Add<UIMgrBehaviour>()->RegUIView<LoginUIView>(
            1, UIViewResConstants::LOGIN_VIEW_TEMPLATE_PATH, mScreens->UIRoot(), true);
        mRoot = mScreens->UIRoot()->Children().back();
        Wait(0.25);
    }
    // Replaces the whole configuration, so fields not named here fall back to their defaults.
    static void Allow(int guest, int weChat, int phone) {
        AppBaseDataVO::Ins().VoGameConfig = {
            {.nIsOpenYouKe = guest, .nIsOpenWeiXin = weChat, .nIsOpenShouJi = phone}};
    }
    // Asks for activity in the hierarchy, so a button whose parent is hidden counts as not
    // offered.
    Lines Buttons() const {
        Lines names;
        for (const NodeRef& button : mRoot->Find("LoginBtnParent")->Children()) {
            if (button->IsActiveInHierarchy()) names.push_back(button->Name());
        }
        return names;
    }

    NodeRef mRoot;
};

TEST_F(LoginScreenTest, OffersOnlyTheLoginsThatTheServerAllows) {
    RebuildScreen();
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_EQ(mLog.Take("game configuration is missing"), 1);

    // The phone flag is 2 here and no phone button appears, so a flag that is merely not zero does
    // not offer a login.
    Allow(1, 0, 2);
    RebuildScreen();
    EXPECT_THAT(Buttons(), ElementsAre("TouristLoginBtn"));
    Allow(0, 1, 0);
    RebuildScreen();
    EXPECT_THAT(Buttons(), ElementsAre("AccountLoginBtn"));
}

TEST_F(LoginScreenTest, LogsInWithTheStoredAccountBehindTheSpinner) {
    ASSERT_TRUE(Connect());
    // The id is 2^53 + 1, which a double would round to ...992, so the check below fails if the id
    // ever passes through floating point. The password is the part between the first and second
    // underscore; "rest" is dropped.
    PlayerPrefsHelper::SaveString("LoginData", "9007199254740993_sesame_rest");
    BuildScreen();
    EXPECT_EQ(SpinnerText(), "hidden");
    Wait(0.15);
    EXPECT_EQ(SpinnerText(), "请求登录中...");

    ASSERT_TRUE(AwaitRequests(1));
    const auto request = LastLogin<UserLoginReq2>(1103);
    EXPECT_EQ(request.nplayerid(), 9007199254740993);
    EXPECT_EQ(request.szpassword(), "sesame");
    EXPECT_FALSE(mLog.Has("sesame"));

    // Just past the five seconds that the login may take. The request count then shows that the
    // timeout does not send a second login.
    Wait(5.1);
    EXPECT_THAT(Sent(), ElementsAre(Toast("游戏登录超时!")));
    EXPECT_EQ(mServer.Requests().size(), 1u);
}

// The client was never told to connect, so any request would be logged as a failure.
TEST_F(LoginScreenTest, SendsNothingForAnUnfitAccountOrBesideTheTestPanel) {
    // An empty text or one without an underscore is passed over silently. The next three have a
    // separator but no usable id: letters, nothing at all, and twenty nines, which exceed 64 bits.
    // The last is well formed, so only the test panel flag holds it back.
    const struct {
        const char* account;
        int warnings;
        bool testPanel = false;
    } kCases[] = {{"", 0},
                  {"12345", 0},
                  {"sesame_1", 1},
                  {"_sesame", 1},
                  {"99999999999999999999_sesame", 1},
                  {"1_sesame", 0, true}};
    for (const auto& [account, warnings, testPanel] : kCases) {
        SCOPED_TRACE(account);
        PlayerPrefsHelper::SaveString("LoginData", account);
        AppBaseDataVO::Ins().IsOpenTestPanel = testPanel;
        RebuildScreen();
        EXPECT_EQ(SpinnerText(), "hidden");
        // The warning must not quote the account, since a malformed one may still contain the
        // password.
        EXPECT_FALSE(mLog.Has("sesame"));
        EXPECT_EQ(mLog.Take("not a number"), warnings);
    }
}

TEST_F(LoginScreenTest, AKnownPlayerLogsInAgainWhenTheConnectionComesUp) {
    mScreens->RegMediator<NetConnectMediator>();
    ASSERT_TRUE(Connect());

    // The player becomes known only after the first connection, so that one sends no login and the
    // total below stays at one.
    AppPlayerDataVO::Ins().SelfInfoData = {.id = 77, .sPassWord = "sesame"};
    Client().Disconnect();
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(AwaitRequests(1));
    EXPECT_EQ(mServer.Requests().size(), 1u);
    const auto request = LastLogin<UserLoginReq2>(1103);
    EXPECT_EQ(request.nplayerid(), 77);
    EXPECT_EQ(request.szpassword(), "sesame");
    EXPECT_EQ(SpinnerText(), "hidden");
}

TEST_F(LoginScreenTest, AnAssetUpdateShowsItsProgressInPlaceOfTheButtons) {
    WebServer assets;
    const std::string pack(2000, 'x');
    // The list carries the running engine's version and one hall file, whose digest and size are
    // taken from the pack that is served.
    const VersionInfo list{
        Engine::Get().Version(),
        {{1, "hall.ab", ContentDigest(pack), SvrType::Hall, static_cast<int32_t>(pack.size())}}};
    assets.Serve("/Android/Config.txt", list.ToJson());
    assets.Stall("/Android/hall.ab", pack);
    Settings::Ins().update.assetUrl = assets.Url();
    // Downloads are polled by game time.
    const auto runUntil = [this](const auto& condition) {
        return AwaitWorkers([&] { return Step(), condition(); });
    };
    Allow(1, 1, 1);
    BuildScreen();
    Shot("login");

    int entered = 0;
    Raise("UpdateGameAssets", {SvrType::Hall, [&] { ++entered; }});
    // The server holds the pack back halfway, at 1000 of 2000 bytes, so the bar stands still at
    // 50% while it is examined.
    ASSERT_TRUE(runUntil([&] { return TextAt(mRoot, "ProgressSlider/Txt_Progress") == "50%"; }));
    const NodeRef bar = mRoot->Find("ProgressSlider");
    // A click beside the middle of the bar would move an ordinary slider, but this one only
    // displays.
    Click(bar->WorldPosition() + Vec2(200, 0));
    EXPECT_EQ(bar->Get<Slider>()->Value(), 0.5f);
    EXPECT_EQ(TextAt(mRoot, "ProgressSlider/Txt_Tips"), "正在更新游戏资源...");
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_EQ(entered, 0);
    Shot("login-update");

    assets.Release();
    ASSERT_TRUE(runUntil([&] { return entered > 0; }));
    Step(2);
    EXPECT_FALSE(bar->IsActive());
    EXPECT_EQ(Buttons().size(), 3u);
    EXPECT_EQ(SpinnerText(), "正在进入游戏...");
    // Once the callback has run, the spinner waits for the game. Nothing enters one here, so the
    // wait ends in its own timeout toast.
    Wait(5.1);
    EXPECT_THAT(Sent(), ElementsAre(Toast("进入游戏超时!")));

    // Without a callback there is no game to wait for.
    Raise("UpdateGameAssets", {SvrType::Hall, nullptr});
    ASSERT_TRUE(runUntil([&] { return Buttons().size() == 3u; }));
    EXPECT_EQ(SpinnerText(), "hidden");
    EXPECT_EQ(entered, 1);
}

TEST_F(LoginScreenTest, ASuccessfulLoginLeadsToTheHallScene) {
    mScreens->GetNode()->Add<SceneMgrBehaviour>();
    // The node carries the scene manager, so it has to outlive the scene that the login replaces.
    mScreens->GetNode()->KeepAcrossScenes();
    BuildScreen();
    Open("LOGINGSUCCESS");
    EXPECT_TRUE(Scene::Get().Find("Hall"));
}

TEST_F(LoginScreenTest, TheTestPanelsButtonsOnlyClick) {
    mScreens->RegUIView<TestPanelUIView>(100, "Games/Login/Res/Login/Templates/UI/TestPanelView",
                                         mScreens->UIRoot());
    mScreens->UIMgrObj().ShowUI(100, nullptr);
    Wait(1);
    Shot("test-panel");

    const NodeRef panel = mScreens->UIMgrObj().GetUIView(100)->ViewRoot();
    // Forgets the sounds of opening the panel, so that the four counted below are one click for
    // each button.
    mSounds.clear();
    for (const auto& button : panel->GetAllBelow<Button>()) EXPECT_THAT(Tap(button->GetNode()), IsEmpty());
    Wait(1);
    EXPECT_EQ(mSounds.size(), 4u);
    EXPECT_TRUE(panel->IsActive());
}

}  // namespace
