// What the whole game says to its host.

#include "driver/Driver.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "platform/bridge/SdkMgr.h"
#include "play/Player.h"
#include "support/RecordingHost.h"
#include "toolkit/UICameraHelper.h"

using namespace engine;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

namespace {

// Runs the whole game on a host that records each call and gives prepared answers.
class HostTest : public testing::Test {
protected:
    // Starts the game, or restarts it: the folder stays the same, so a second call finds the
    // preferences of the first run. The calls are those heard from the new start on.
    RecordingHost& Start() {
        mGame.reset();
        mGame.emplace(LaunchOptions{.dataFolder = mFolder.Path()}, 1, RecordingHost::Install);
        mGame->Wait(1);
        return RecordingHost::Get();
    }
    // Reads the id when called, so the game must already have given the player one.
    static std::string Report(std::string_view kind) {
        return fmt::format("reportCustom{}Event({})", kind, Preferences::Get().GetInt("UserID"));
    }

    LogWatch mLog;
    // Declared before the game, so that it is destroyed after it and the files outlast their user.
    TempFolder mFolder;
    std::optional<Driver> mGame;
};

TEST_F(HostTest, HearsOfConsentThenRegistrationThenEachLogin) {
    const Lines& calls = Start().calls;
    EXPECT_EQ(calls, Lines());
    mGame->Down(Driver::CenterOf(*Scene::Get().Root().Keyed("BtnAgree")));
    mGame->Up();
    EXPECT_EQ(calls, Lines{"checkPermission()"});
    mGame->Wait(1.1);
    EXPECT_EQ(calls, (Lines{"checkPermission()", Report("Register"), Report("Login")}));

    // Built before the restart, so the comparison also shows that the id was kept.
    const Lines expected{Report("Login")};
    EXPECT_EQ(Start().calls, expected);
}

TEST_F(HostTest, HearsOfTheRegistrationThatAnEarlyExitPutOff) {
    Start();
    // Consents and leaves at once, within the second or so after which the registration is
    // reported. The next start makes up for it and does not ask for permission again.
    mGame->Down(Driver::CenterOf(*Scene::Get().Root().Keyed("BtnAgree")));
    mGame->Up();
    const Lines& calls = Start().calls;
    EXPECT_EQ(calls, (Lines{Report("Register"), Report("Login")}));
}

TEST_F(HostTest, ItsMessagesReachTheGame) {
    Start();
    Host::Send("GlobalMgr", "ShowTip", "From the host");
    mGame->Step();
    EXPECT_THAT(mGame->Execute("tree"), HasSubstr("From the host"));
}

TEST_F(HostTest, OnlyAnIPhonesNotchNarrowsThePicture) {
    RecordingHost& host = Start();
    // The narrowed case comes last, so the two before it begin with a full picture.
    for (const auto& [platform, notch, narrowed] : {std::tuple{engine::Platform::Android, true, false},
                                                    {engine::Platform::IPhone, false, false},
                                                    {engine::Platform::IPhone, true, true}}) {
        host.platform = platform;
        host.answers["CheckLiuHaibing"] = notch;
        // A new helper for each case, since the viewport is set from the platform and answer it
        // finds.
        Node::Create("Camera")->Add<UICameraHelper>();
        EXPECT_EQ(Screen::Get().Viewport().height < 1, narrowed);
    }
}

TEST(DesktopTest, TheBackKeysHintIsTheGamesOwnToast) {
    Player player;
    player.Wait(2);
    player.Drive().Back();
    player.Wait(0.9);
    player.Shot("exit-hint");
    EXPECT_THAT(player.Drive().Execute("tree"), HasSubstr("再次点击退出游戏!"));
    EXPECT_EQ(SdkMgr::Ins().GetUUID(), "");
}

}  // namespace
