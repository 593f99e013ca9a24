/*
 * Opens the settings pop-up and checks that its switches, the stored flags and the model agree. A
 * click takes effect in the preferences immediately, cancelling goes back to remembered values,
 * and leaving by the exit button sends the player to the hall. The closing movement takes time, so
 * a test waits before it expects the view to be gone.
 */
#include "engine/ui/Image.h"
#include "game/MenusFixture.h"
#include "platform/settings/SettingMediator.h"
#include "util/PlayerPrefsHelper.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class SettingsPopUpTest : public MenusFixture {
protected:
    SettingsPopUpTest() { Open("SHOW_SETTING_VIEW"); }

    // A flag that was never stored reads as -1 and so cannot be mistaken for one that is off,
    // which is 0.
    static int Stored(const char* key) { return PlayerPrefsHelper::GetInt(key, -1); }
    // The stored flag and the marks that show, for the music and then the sound.
    std::string Switches() const {
        // After the music is switched off this gives "[0 off][1 on]". A flag that disagrees with
        // its marks, or two marks showing at once, changes the string.
        std::string state;
        for (const auto& [key, on, off] : {std::tuple("PlinkorMusicTurn", "musicYes", "musicNo"),
                                           std::tuple("PlinkoraSoundTurn", "soundYes", "soundNo")}) {
            state += fmt::format("[{}{}{}]", Stored(key), Shows(mRoot, on) ? " on" : "",
                                 Shows(mRoot, off) ? " off" : "");
        }
        return state;
    }

    const NodeRef mRoot = Register<SettingUIView, SettingMediator>("Templates/View/SettingView");
};

TEST_F(SettingsPopUpTest, EachSwitchStoresItsFlagAtOnceAndExitLeadsToTheHall) {
    EXPECT_EQ(Switches(), "[1 on][1 on]");
    EXPECT_EQ(Stored("PlinkoraVitationTurn"), 1);
    Click(mRoot->Keyed("musicBtn"));
    EXPECT_EQ(Switches(), "[0 off][1 on]");
    Click(mRoot->Keyed("sountBtn"));
    Click(mRoot->Keyed("musicBtn"));
    EXPECT_EQ(Switches(), "[1 on][0 off]");
    Wait(1);
    Shot("settings");

    EXPECT_THAT(Tap(mRoot->Keyed("exitBtn")), ElementsAre("SHOW_GAMEHALL_VIEW", "HIDE_SETTING_VIEW"));
    // The mask disappears at once, while the view itself stays active until its closing is over.
    EXPECT_FALSE(mRoot->Find("mask")->IsActive());
    Wait(1);
    EXPECT_FALSE(mRoot->IsActive());

    // Changed in the model while the view is closed, so opening it must read the flags anew. The
    // sound is still off from the click above.
    mModel.SetMusicOpen(false);
    Open("SHOW_SETTING_VIEW");
    EXPECT_EQ(Switches(), "[0 off][0 off]");
    EXPECT_TRUE(mRoot->Find("mask")->IsActive());
}

TEST_F(SettingsPopUpTest, CancelRestoresTheFlagsOfTheLastRefresh) {
    // The click switches the sound off and refreshes the view, which remembers sound off and
    // vitation on. The two model changes below come after that, so cancelling undoes both of them.
    Click(mRoot->Keyed("sountBtn"));
    mModel.SetSoundOpen(true);
    mModel.SetVitationOpen(false);
    LastScreen<SettingUIView>().cancelClick();
    EXPECT_FALSE(mModel.SoundOpen());
    EXPECT_TRUE(mModel.VitationOpen());
    EXPECT_THAT(Sent(), ElementsAre("HIDE_SETTING_VIEW"));
}

TEST_F(SettingsPopUpTest, ASlidingSwitchMovesItsKnobAndFillsItsTrack) {
    // The knob starts at a height of 4, so the test can see that a switch changes its x and leaves
    // its y alone.
    const NodeRef slide = Build(R"({"children": [{"name": "filledImg", "Image": {"fillFrom": "left"}},
                                                 {"name": "knob", "position": [0, 4], "Button": {}}]})");
    // Off puts the knob at -11.7 with an empty track, on puts it at 87.3 with a full one.
    for (const auto& [open, x] : {std::pair(false, -11.7f), std::pair(true, 87.3f)}) {
        SettingUIView::SetTurn(slide->Find("knob")->Get<Button>(), open);
        EXPECT_EQ(slide->Find("knob")->AnchoredPosition(), Vec2(x, 4));
        EXPECT_EQ(slide->Find("filledImg")->Get<Image>()->Fill(), open ? 1 : 0);
    }
}

}  // namespace
