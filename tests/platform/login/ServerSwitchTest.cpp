/*
 * Checks the two ways of choosing another login server. The switcher, opened by an event, moves
 * the live connection and stores nothing, while the list, instantiated from its template, writes
 * its choice to the preferences for the next start. Both change the address and port in
 * AppBaseDataVO, which Target reads back. Where it matters, real listening servers show which one
 * the client ends up on.
 */
#include "platform/PlatformComponents.h"
#include "platform/login/LoginFixture.h"
#include "platform/servers/IpSwitcherMediator.h"
#include "platform/servers/NetWorkSiteMgr.h"
#include "util/PlayerPrefsHelper.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ServerSwitchTest : public LoginFixture {
protected:
    NodeRef OpenSwitch() {
        const NodeRef root =
            Register<IpSwitcherUIView, IpSwitcherMediator>(UIViewResConstants::LG_IpSwitcher_Path);
        Open("SHOW_LG_IpSwitcher_VIEW");
        return root;
    }
    NodeRef OpenList() {
        // Registered before the template is instantiated, so that the root comes with its
        // NetWorkSiteMgr.
        RegisterPlatformComponents();
        const NodeRef root = SimpleResMgr::Ins().Instantiation(
            "Games/Login/Res/Login/Templates/UI/NetWorkSiteView", mScreens->UIRoot());
        Step();
        return root;
    }
    static std::string Target() {
        return fmt::format("{}:{}", AppBaseDataVO::Ins().LoginIp, AppBaseDataVO::Ins().LoginPort);
    }
};

TEST_F(ServerSwitchTest, ARowMovesTheConnectionToItsServerForThisRunOnly) {
    ASSERT_TRUE(Connect());
    LoginServer other;
    other.Listen();
    // The third preset fills the row ServerC tapped below, and it is the only one with a server of
    // this test behind it.
    Settings::Ins().serverPresets = {
        {"192.168.100.200"}, {"192.0.2.2", 6102}, {LoginServer::kHost, other.Port()}, {"203.0.113.9"}};
    const NodeRef root = OpenSwitch();
    Shot("server-switch");

    EXPECT_THAT(Tap(root->Find("Content/ServerC/Button")),
                ElementsAre(Toast(fmt::format("切换IP：127.0.0.1端口：{}", other.Port()))));
    WaitForDialling();
    // Waits for both halves of the move: a heartbeat at the new server and the old one left
    // without a client.
    EXPECT_TRUE(AwaitWorkers([&] { return other.Heartbeats() > 0 && !mServer.HasClient(); }));
    Wait(1);
    EXPECT_FALSE(root->IsActive());
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("LOGIN_IP"));
    // The local server is destroyed before the fixture is, so the client lets go of it first.
    Client().Disconnect();
}

TEST_F(ServerSwitchTest, AnUnfitAddressOrPortLeavesTheConnectionAlone) {
    ASSERT_TRUE(Connect());
    const NodeRef root = OpenSwitch(), row = root->Find("Content/WaiWang");
    const std::string target = Target();
    // Too few and too many parts in the address, then a port that is no number, one above 65535
    // and a negative one. The bad ports come with valid addresses, so taking over the address
    // before the port is checked would show in Target.
    const struct {
        std::string address, port, toast;
    } kCases[] = {
        {"192.0.2", "6101", "输入正确的IP"},     {"192.0.2.1.1", "6101", "输入正确的IP"},
        {"192.0.2.1", "http", "输入正确的端口"}, {"192.0.2.2", "65536", "输入正确的端口"},
        {"192.0.2.3", "-1", "输入正确的端口"},
    };
    for (const auto& [address, port, toast] : kCases) {
        Enter(row->Find("Ip"), address);
        Enter(row->Find("Port"), port);
        EXPECT_THAT(Tap(row->Find("Button")), ElementsAre(Toast(toast)));
        EXPECT_EQ(Target(), target) << address << " " << port;
        EXPECT_TRUE(Client().IsConnected());
    }
    Click(root->Find("CloseBtn"));
    Wait(1);
    EXPECT_FALSE(root->IsActive());

    // The next reconnect finds the same server.
    Client().Disconnect();
    Client().Reconnect();
    EXPECT_TRUE(CompleteAttempt());
}

TEST_F(ServerSwitchTest, TheListStoresThePickedServerForTheNextStart) {
    const NodeRef root = OpenList(), rows = root->Find("bg/NetWorkListScorll/NetWorkListGroup");
    // Fills the list anew and returns the captions. Going from eight sites to none to two shows
    // that earlier rows are removed and not added to.
    const auto fill = [&](const std::vector<NetData>& sites) {
        root->Get<NetWorkSiteMgr>()->InitNetWorkSite(sites);
        Step();
        Lines captions;
        for (const auto& text : rows->GetAllBelow<Text>()) captions.push_back(text->GetText());
        return captions;
    };
    EXPECT_EQ(fill(std::vector<NetData>(8, {"192.168.100.200", 6101, " 内网测试服"})).size(), 8u);
    Shot("server-list");
    EXPECT_THAT(fill({}), testing::IsEmpty());
    EXPECT_THAT(fill({{"192.0.2.1", 1, "甲"}, {"192.0.2.2", 22, "乙"}}),
                ElementsAre("192.0.2.1:1甲", "192.0.2.2:22乙"));

    // Child(1) is the second row. Picking it also destroys the list, so the reference to its root
    // turns false.
    EXPECT_THAT(Tap(rows->Child(1)), ElementsAre(Toast("切换成功IP：192.0.2.2")));
    EXPECT_FALSE(root);
    EXPECT_EQ(Target(), "192.0.2.2:22");
    // A fresh object takes its address from the preferences, as the next start would, while the
    // shared one was changed in memory.
    const AppBaseDataVO nextStart;
    EXPECT_EQ(nextStart.LoginIp, "192.0.2.2");
    EXPECT_EQ(nextStart.LoginPort, 22);

    const NodeRef dismissed = OpenList();
    Click(dismissed->Find("bg/closeBtn"));
    EXPECT_FALSE(dismissed);
}

}  // namespace
