/*
 * Exercises the login data, guest avatars, guide flags and event numbers that the configuration
 * classes give out. The login and avatar cases run inside the engine fixture, while the guide and
 * seat cases go through the one shared AppPlayerDataVO.
 */
#include <set>

#include "config/AppBaseDataVO.h"
#include "config/AppPlayerDataVO.h"
#include "config/CommEventID.h"
#include "config/Settings.h"
#include "support/EngineTest.h"
#include "util/PlayerPrefsHelper.h"

namespace {

using ApplicationDataTest = EngineTest;

TEST_F(ApplicationDataTest, AStoredLoginServerComesBeforeTheSettings) {
    Settings::Ins().loginServer.address = "configured";
    // LoginIp is a plain member, so each check builds a new object to pick up what was set or
    // stored since.
    EXPECT_EQ(AppBaseDataVO().LoginIp, "configured");

    PlayerPrefsHelper::SaveString("LOGIN_IP", "stored");
    PlayerPrefsHelper::SaveInt("LOGIN_PORT", 7);
    EXPECT_EQ(AppBaseDataVO().LoginIp, "stored");
    EXPECT_EQ(AppBaseDataVO().LoginPort, 7);
}

TEST_F(ApplicationDataTest, GuestAvatarsComeFromTheEightOfTheirSex) {
    std::set<std::string> drawn;
    // Nothing else here changes sex, so the call itself must write the sex that it drew into its
    // argument, which the pattern then reads. Two sexes with eight pictures each give the 16
    // paths.
    for (int sex = 0, i = 0; i < 500; ++i) {
        const std::string path = AppBaseDataVO::RandomYouKeHeadUrl(sex);
        ASSERT_THAT(path, testing::MatchesRegex(".*/LocalHead/" + std::to_string(sex) + "0000[1-8]"));
        drawn.insert(path);
    }
    EXPECT_EQ(drawn.size(), 16u);
}

TEST(AppPlayerDataTest, GuideBitsWrapAndEndWithTheProfile) {
    AppPlayerDataVO& player = AppPlayerDataVO::Ins();
    // Guide 2 answers for 34 as well, and 31 is the last before the wrap. A reward is open only
    // between SetGuide and SetGuideReward.
    for (const int guide : {2, 31}) {
        EXPECT_FALSE(player.IsGetGuideReward(guide));
        player.SetGuide(guide);
        EXPECT_TRUE(player.IsGetGuideReward(guide + 32));
        player.SetGuideReward(guide);
        EXPECT_FALSE(player.IsGetGuideReward(guide));
    }
    player.Clear();
    EXPECT_FALSE(player.IsContainGuide(2) || player.IsContainGuideReward(31));
}

TEST(AppPlayerDataTest, AvatarsSeatsAndCards) {
    EXPECT_EQ(AppPlayerDataVO::Ins().GetHeadResPath(2), "Picture/Car/Car3");
    // Indices count from 0 and pictures from 1; an index outside the pictures falls back to the
    // first.
    for (const int head : {-1, 3}) EXPECT_EQ(AppPlayerDataVO::Ins().GetHeadResPath(head), "Picture/Car/Car1");
    EXPECT_EQ(AppPlayerDataVO::PlayerSeatSwutch(4, 1, 0), 3);
    EXPECT_EQ(AppPlayerDataVO::CountSeateIndex(4, 0, 1, 0), 3);
    EXPECT_EQ(AppPlayerDataVO::CountSeateIndex(4, 2, 1, 3), 0);
    EXPECT_EQ(AppPlayerDataVO::GetLoadCardName(35), "3_3");
}

TEST(CommEventIDTest, NumbersFollowTheList) {
    EXPECT_EQ(CommEventID::StartScreenShoot, "UniqueEventID_38");
    EXPECT_EQ(CommEventID::RefreshMyFriends, "UniqueEventID_1");
}

}  // namespace
