// The three pop-ups of the play screen: passed, failed and paused.
#include "engine/io/Preferences.h"
#include "engine/ui/Slider.h"
#include "game/MenusFixture.h"
#include "game/menus/AccountFailedMediator.h"
#include "game/menus/AccountMediator.h"
#include "game/menus/GamePauseMediator.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PopUpTest : public MenusFixture {
protected:
    // Something to dim in the pictures.
    PopUpTest() {
        const NodeRef scenery = Build(R"({"Image": {"sprite": "Backgrounds/Play/picture"}})");
        scenery->SetParent(mScreens->Canvas1());
    }
};

// Opens the pop-up as the end of a won level does, with the level, the result and the star
// animation, and reads each star's stage back as one character.
class LevelPassedTest : public PopUpTest {
protected:
    // The level is set before the opening, and the pause at the start separates it from a click
    // that closed the previous pop-up. Opening with no wait leaves the animation's clock to start
    // at the raised event, so the times in the tests count from the end of this call.
    void Win(LevelPlace level, int stars) {
        Wait(0.5);
        mModel.SetCurLevel(level);
        // The time has to be an int64_t, because a parameter can be read back only as exactly the
        // kind it was stored as.
        Open("SHOW_GAME_ACCOUNT_VIEW", Body::ValueParamsFactory({int64_t{1000}, stars}), 0);
        Raise("PLAY_THREE_STAR_ANIM", {stars});
        Step();
    }
    // For each star: '-' not won, 'o' won, '*' lit, '!' lit with its burst.
    std::string Stars() {
        std::string stars;
        for (const auto& [won, lit, burst] : {std::tuple{"star1", "Bright_Left", "eff_lizi_left"},
                                              {"star2", "Bright_Middle", "eff_lizi_middle"},
                                              {"star3", "Bright_Right", "eff_lizi_right"}}) {
            const bool bursts = mView->Keyed("StarsGroup")->Find(burst)->IsActive();
            // The latest stage is tested first, so a star with its burst on reads '!' whatever its
            // other two nodes show.
            stars += bursts ? '!' : Shows(mView, lit) ? '*' : Shows(mView, won) ? 'o' : '-';
        }
        return stars;
    }

    NodeRef mView = Register<AccountUIView, AccountMediator>("Templates/View/AccountView");
};

// The waits add up: after 0.4 seconds nothing is lit, after 0.6 the first star is, after 0.8 it
// has its burst and the second is lit, and after 1.1 both have burst. The third star was not won
// and stays '-' throughout.
TEST_F(LevelPassedTest, TheStarsWonLightOneByOneAndNoneIsLeftForTheNextLevel) {
    Win({3, 7}, 2);
    // Chapters have ten levels, so 3-7 is 2 * 10 + 7 = 27.
    EXPECT_EQ(TextOf(mView, "levelIDTxt"), "27");
    EXPECT_THAT(mSounds, ElementsAre("Win"));
    for (const auto& [seconds, stars] : {std::pair{0.4, "oo-"}, {0.2, "*o-"}, {0.2, "!*-"}, {0.3, "!!-"}}) {
        Wait(seconds);
        EXPECT_EQ(Stars(), stars);
    }
    Shot("passed");
    Click(mView->Keyed("nextGameBtn"));

    // A press before the first star, and one in the middle of the animation.
    for (const double patience : {0.1, 0.6}) {
        // Three stars are cut short by the click, then two seconds pass, longer than the rest of
        // the animation would need. A step left running would show in the one-star level that
        // follows, which has to start with one star won and none lit.
        Win({1, 1}, 3);
        Wait(patience);
        Click(mView->Keyed("nextGameBtn"));
        Wait(2);
        Win({1, 2}, 1);
        EXPECT_EQ(Stars(), "o--") << patience;
        Click(mView->Keyed("nextGameBtn"));
    }
}

// Either button moves on to the next level: leaving 3-9, number 29, by the exit makes 30 the
// current level, and Next after 3-10 starts 4-1 in the following chapter. The props, 1 and 2,
// still add up to 3 after the exit and are gone after Next.
TEST_F(LevelPassedTest, BothButtonsMoveOnButOnlyNextClearsTheCollectedProps) {
    mModel.SetCurGetPropOneNum(1);
    mModel.SetCurGetPropTwoNum(2);
    Win({3, 9}, 3);
    EXPECT_EQ(Tap(mView->Keyed("exitBtn")),
              (Lines{"HIDE_GAMEMAIN_VIEW", "HIDE_GAME_ACCOUNT_VIEW", "SHOW_GAMEHALL_VIEW"}));
    EXPECT_EQ(mModel.CurLevelID(), 30);
    EXPECT_EQ(mModel.CurGetPropOneNum() + mModel.CurGetPropTwoNum(), 3);

    Win({3, 10}, 3);
    EXPECT_EQ(Tap(mView->Keyed("nextGameBtn")), (Lines{"START_NEW_GAME 4 1", "HIDE_GAME_ACCOUNT_VIEW"}));
    EXPECT_EQ(mModel.CurGetPropOneNum() + mModel.CurGetPropTwoNum(), 0);
}

// On 30-10, number 300, the raised event removes the Next button and centres the exit. The exit
// then has no level to move on to, so the current level stays 300. An ordinary win afterwards has
// to bring back both the button and the old position.
TEST_F(LevelPassedTest, TheLastLevelOffersOnlyTheWayHome) {
    const NodeRef home = mView->Keyed("exitBtn");
    // Read before the first win, since the last level moves the button.
    const Vec2 usualPlace = home->Position();
    Win({30, 10}, 3);
    Raise("UPDATE_MAXLEVEL_BTN");
    Wait(3);
    Shot("passed-last");
    EXPECT_FALSE(Shows(mView, "nextGameBtn"));
    EXPECT_EQ(home->Position().x, 0);
    Click(home);
    EXPECT_EQ(mModel.CurLevelID(), 300);

    Win({1, 1}, 1);
    EXPECT_TRUE(Shows(mView, "nextGameBtn"));
    EXPECT_EQ(home->Position(), usualPlace);
}

class LevelFailedTest : public PopUpTest {
protected:
    // The reason travels as an event ahead of the opening, so the screen has to keep it until it
    // shows. The event itself is not in the spy's list, and Open clears the record afterwards
    // anyway.
    void Fail(const char* reason) {
        mModel.SetCurLevel({6, 7});
        Raise("CHANGE_FAILED_FLAG", {reason});
        Open("SHOW_ACCOUNT_FAILED_VIEW");
    }

    NodeRef mView = Register<AccountFailedUIView, AccountFailedMediator>("Templates/View/AccountFailedView");
};

// On the first failure the guide points at the replay, and the other two buttons send nothing.
// Pressing the replay ends this guide, and from the second failure on all three buttons work. The
// pop-up is reopened before each press, since each of them closes it.
TEST_F(LevelFailedTest, TheFirstFailureInsistsOnTheReplay) {
    Fail("Time's Up");
    Shot("failed-first");
    EXPECT_TRUE(Shows(mView, "guideGesture"));
    EXPECT_EQ(Tap(mView->Keyed("regameBtn")), Lines());
    EXPECT_EQ(Tap(mView->Keyed("backMenuBtn")), Lines());
    // In the guided case the gesture is closed first; the unguided replay below sends only the
    // last two lines.
    EXPECT_EQ(Tap(mView->Keyed("reviewGame")),
              (Lines{"ClOSE_GUIDE_GUESTURE", "HIDE_ACCOUNT_FAILED_VIEW", "START_PLAY_REVIEW_GAME"}));
    EXPECT_EQ(mLog.Take("Finish Review Game Novice Guide"), 1);

    Fail("No Pairs Left");
    Shot("failed");
    EXPECT_FALSE(Shows(mView, "guideGesture"));
    EXPECT_EQ(Tap(mView->Keyed("regameBtn")), (Lines{"HIDE_ACCOUNT_FAILED_VIEW", "START_NEW_GAME 6 7"}));
    Fail("No Pairs Left");
    EXPECT_EQ(Tap(mView->Keyed("backMenuBtn")),
              (Lines{"HIDE_ACCOUNT_FAILED_VIEW", "SHOW_GAMEHALL_VIEW", "HIDE_GAMEMAIN_VIEW"}));
    Fail("No Pairs Left");
    EXPECT_EQ(Tap(mView->Keyed("reviewGame")), (Lines{"HIDE_ACCOUNT_FAILED_VIEW", "START_PLAY_REVIEW_GAME"}));
    // The log names the level by its running number: 6-7 is 5 * 10 + 7 = 57.
    EXPECT_EQ(mLog.Take("Riview Times Level - 57"), 1);
}

// The buttons grow one after the other: at 0.35 seconds the replay of the level is nearly full
// size while the way back is still at zero, and by 0.65 the second one is at exactly 1.
TEST_F(LevelFailedTest, TheButtonsCanPopInInTurnAndTheSpareExitWaitsForTheReplayToo) {
    Fail("Time's Up");
    ScreenOf<AccountFailedUIView>(mView)->ButtonAnim();
    Wait(0.35);
    EXPECT_GT(mView->Keyed("regameBtn")->Scale().x, 0.9f);
    EXPECT_EQ(mView->Keyed("backMenuBtn")->Scale().x, 0);
    Wait(0.3);
    EXPECT_EQ(mView->Keyed("backMenuBtn")->Scale().x, 1);

    // A static handler, called without the screen. It stays silent until the "Last" guide record
    // is set, and then sends the same three lines as the exit of the passed pop-up.
    AccountFailedUIView::OnExitClick();
    EXPECT_EQ(Sent(), Lines());
    mModel.SetNoviceGuideRecord("Last", true);
    AccountFailedUIView::OnExitClick();
    EXPECT_EQ(Sent(), (Lines{"HIDE_GAMEMAIN_VIEW", "HIDE_GAME_ACCOUNT_VIEW", "SHOW_GAMEHALL_VIEW"}));
}

TEST_F(LevelFailedTest, ItNamesTheLevelAndTheReason) {
    const NodeRef flags = mView->Keyed("LevelBg");
    // "other" stands for a reason the screen doesn't know, and it comes after each known one: the
    // flags must stay as the last known reason left them. Flag1 goes with missing pairs, Flag2
    // with the time.
    for (const auto& [reason, noPairs] :
         {std::pair{"No Pairs Left", true}, {"other", true}, {"Time's Up", false}, {"other", false}}) {
        Fail(reason);
        EXPECT_EQ(flags->Find("Flag1")->IsActive(), noPairs) << reason;
        EXPECT_EQ(flags->Find("Flag2")->IsActive(), !noPairs) << reason;
    }
    EXPECT_EQ(TextOf(mView, "levelIDTxt"), "57");
    EXPECT_EQ(TextOf(mView, "chapterTxt"), "6-7");
}

// The finger leaves the button before it is lifted, so the release lands elsewhere and must still
// end the peek. During the peek the pop-up's content is inactive, while the backdrop is only made
// transparent.
TEST_F(LevelFailedTest, APeekLastsUntilTheReleaseWhereverThatHappens) {
    Fail("Time's Up");
    const Ref<Image> backdrop = mView->Keyed("mask")->Get<Image>();
    Press(mView->Keyed("lookBackBtn")->WorldPosition());
    MoveTo({100, 1000});
    EXPECT_FALSE(Shows(mView, "viewGr"));
    EXPECT_EQ(backdrop->GetColor().a, 0);
    Release();
    EXPECT_TRUE(Shows(mView, "viewGr"));
    EXPECT_EQ(backdrop->GetColor().a, 1);
}

class PauseTest : public PopUpTest {
protected:
    // Called from the tests and not from a member initialiser, which lets the slider test store
    // its volume before the view exists.
    NodeRef MakeView() {
        return Register<GamePauseUIView, GamePauseMediator>("Templates/View/GamePauseView");
    }
};

TEST_F(PauseTest, EachButtonLeavesItsOwnWay) {
    // Closing with the cross restarts the clock and then reopens the guide's gesture or the tip
    // timer, depending on whether the guide is over. Continue restarts the clock alone. Replaying
    // and going home leave the clock stopped.
    const struct {
        const char* key;
        bool guideIsOver, clockRuns;
        Lines sent;
    } cases[] = {
        {"closeBtn", false, true, {"START_TIME_UPDATE", "HIDE_GAME_PAUSE_VIEW", "OPEN_GUIDE_GUESTRUE"}},
        {"closeBtn", true, true, {"START_TIME_UPDATE", "HIDE_GAME_PAUSE_VIEW", "OPEN_TIP_TIMER"}},
        {"nextBtn", true, true, {"START_TIME_UPDATE", "HIDE_GAME_PAUSE_VIEW"}},
        {"regameBtn",
         true,
         false,
         {"START_NEW_GAME 2 5", "HIDE_GAME_PAUSE_VIEW", "RESUME_NOVICE_GUIDE_FOUR"}},
        {"homeBtn",
         true,
         false,
         {"SHOW_GAMEHALL_VIEW", "HIDE_GAME_PAUSE_VIEW", "HIDE_GAMEMAIN_VIEW", "RESUME_NOVICE_GUIDE_FOUR"}},
    };
    const NodeRef view = MakeView();
    mModel.SetCurLevel({2, 5});
    for (const auto& [key, guideIsOver, clockRuns, sent] : cases) {
        mModel.SetNoviceGuideRecord("Over", guideIsOver);
        // Reset for each case, so a true value afterwards can come only from this round's button.
        mModel.StarCounting = false;
        Open("SHOW_GAME_PAUSE_VIEW");
        EXPECT_EQ(TextOf(view, "chapterTxt"), "关卡2-5");
        EXPECT_EQ(Tap(view->Keyed(key)), sent) << key;
        EXPECT_EQ(mModel.StarCounting, clockRuns) << key;
    }
}

// The tutorial comes second, so its title has to replace the one left by 3-7. Its place in the
// chapter, 2, does not appear either.
TEST_F(PauseTest, ItNamesTheLevelAsThePlayScreensTopBarDoes) {
    const std::pair<LevelPlace, const char*> cases[] = {
        {{3, 7}, "关卡3-7"},
        {{kGuideChapter, 2}, "关卡0"},  // the tutorial, whose chapter number means nothing to a player
    };
    const NodeRef view = MakeView();
    for (const auto& [level, title] : cases) {
        mModel.SetCurLevel(level);
        Open("SHOW_GAME_PAUSE_VIEW");
        EXPECT_EQ(TextOf(view, "chapterTxt"), title);
        // Closes the pop-up, so that the next round is a real opening.
        Tap(view->Keyed("nextBtn"));
    }
}

// A click on the slider's node lands in its middle, which moves the value from 0.25 to about one
// half; the tolerance allows for the rounding of positions.
TEST_F(PauseTest, TheSliderStartsAtTheStoredVolumeAndChangesIt) {
    Preferences::Get().Set("SOUND_EFFECT_KEY", 0.25f);
    const NodeRef slider = MakeView()->Keyed("VoiceSlider");
    Open("SHOW_GAME_PAUSE_VIEW");
    EXPECT_EQ(slider->Get<Slider>()->Value(), 0.25f);
    Click(slider);
    Shot("pause");
    EXPECT_NEAR(Preferences::Get().GetFloat("SOUND_EFFECT_KEY"), 0.5f, 0.01f);
}

}  // namespace
