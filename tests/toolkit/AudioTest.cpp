/*
 * Drives the music manager through its public calls, events and local messages, and checks the
 * audio sources that result. Background music has one source, "Bgm", while effects get sources of
 * their own beside it under the managers' node. The fixture tells the two apart, and `mSounds`
 * gives the order in which clips were started.
 */
#include "engine/io/Preferences.h"
#include "kernel/EventMsgMgr.h"
#include "toolkit/MusicConstants.h"
#include "toolkit/MusicMgr.h"
#include "toolkit/ToolkitTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Sound : public ToolkitTest {
protected:
    // A source that has finished stays in the tree without a clip, so only those that still hold
    // one count.
    std::vector<float> EffectVolumes() const {
        std::vector<float> volumes;
        for (const auto& source : mManagers->GetAllBelow<AudioSource>()) {
            if (source != mBgm && source->GetClip()) volumes.push_back(source->Volume());
        }
        return volumes;
    }
    // All children but the Bgm, idle sources included.
    int EffectSources() const { return mManagers->ChildCount() - 1; }

    MusicMgr& mMusic = MusicMgr::Ins();
    Ref<AudioSource> mBgm = mManagers->Find("Bgm")->Get<AudioSource>();
};

// The second request for music that is already playing starts nothing, so "Bgm" is noted once
// until the stop.
TEST_F(Sound, TheMusicRestartsOnlyAfterAStop) {
    EXPECT_EQ(mBgm->Volume(), 0.2f);
    mMusic.PlayGameBgm();
    mMusic.PlayGameBgm();
    EXPECT_THAT(mSounds, ElementsAre("Bgm"));
    EXPECT_EQ(mBgm->Volume(), 1);
    EXPECT_TRUE(mBgm->IsLooping());

    mMusic.StopBgm();
    EXPECT_FALSE(mBgm->IsPlaying());
    mMusic.PlayGameBgm();
    mMusic.PlayLoseOAndWin("Sound/Win");
    EXPECT_THAT(mSounds, ElementsAre("Bgm", "Bgm", "Win"));
    EXPECT_FALSE(mBgm->IsLooping());
}

TEST_F(Sound, ThePlayersVolumeReachesWhatPlaysAndWhatFollows) {
    mMusic.PlayGameBgm();
    mMusic.PlayVoice("Sound/Win");
    EventMsgMgr::Ins().SendEvent("ADJUST_VOICE", {0.3f});
    // Neither a text nor a missing argument changes the volume: the button sound that follows
    // still starts at 0.3.
    EventMsgMgr::Ins().SendEvent("ADJUST_VOICE", {"loud"});
    EventMsgMgr::Ins().SendEvent("ADJUST_VOICE");
    mMusic.PlayButtonSoundEffect1();
    EXPECT_THAT(EffectVolumes(), ElementsAre(0.3f, 0.3f));
    EXPECT_EQ(Preferences::Get().GetFloat("SOUND_EFFECT_KEY"), 0.3f);

    // This message reaches the effects alone; the music is still at 0.3 at the end.
    LocalMsgMgrBehaviour::Ins()->SendSyncLocalMsg(10004, 0.6f);
    EXPECT_THAT(EffectVolumes(), ElementsAre(0.6f, 0.6f));
    mMusic.StopAllEffect();
    // Stopping mutes the effects but leaves their clips in place, so both sources are still
    // listed.
    EXPECT_THAT(EffectVolumes(), ElementsAre(0, 0));
    EXPECT_EQ(mBgm->Volume(), 0.3f);
}

TEST_F(Sound, SourcesComeBackAFrameAfterTheirClipAndFiveAreKept) {
    int finished = 0;
    float seconds = 0;
    for (int i = 0; i < 8; ++i) seconds = mMusic.PlayGlobalSoundEffect("Sound/Win", [&] { ++finished; });
    EXPECT_FLOAT_EQ(seconds, SimpleResMgr::Ins().Load<Clip>("Sound/Win")->Length() + kFrame);
    // Stops two frames short of the reported time, when no callback may have run; three more steps
    // pass it.
    Wait(seconds - 2 * kFrame);
    EXPECT_EQ(finished, 0);
    Step(3);
    EXPECT_EQ(finished, 8);
    EXPECT_THAT(EffectVolumes(), IsEmpty());

    mMusic.PlayVoice("Sound/Button");
    // The voice reuses one of the eight idle sources instead of adding a ninth. Once it has ended,
    // the surplus is gone and five remain.
    EXPECT_EQ(EffectSources(), 8);
    Wait(5);
    EXPECT_EQ(EffectSources(), 5);
}

TEST_F(Sound, AHallEffectThatIsCutShortReportsOnce) {
    std::string finished;
    mMusic.PlayHallSoundEffect("Sound/Button", [&] { finished += "a"; });
    mMusic.PlayHallSoundEffect("Sound/Win", [&] { finished += "b"; });
    // By now the first effect has reported and only the second holds a clip. The long wait then
    // adds "b" but no second "a".
    Wait(0.6);
    EXPECT_EQ(finished, "a");
    EXPECT_THAT(EffectVolumes(), ElementsAre(1));
    Wait(10);
    EXPECT_EQ(finished, "ab");
    EXPECT_THAT(EffectVolumes(), IsEmpty());
}

// The callback still finds every source without a clip, and starts an effect of its own. That one
// gives way to "Sound/Win" in turn, so a single effect is left playing.
TEST_F(Sound, AHallEffectStartsAfterTheCallbackOfTheOneItCutsShort) {
    bool finished = false;
    mMusic.PlayHallSoundEffect("Sound/Button", [&] {
        EXPECT_THAT(EffectVolumes(), IsEmpty());
        mMusic.PlayHallSoundEffect("Sound/Button");
    });
    mMusic.PlayHallSoundEffect("Sound/Win", [&] { finished = true; });
    EXPECT_THAT(EffectVolumes(), ElementsAre(1));
    Wait(10);
    EXPECT_TRUE(finished);
    EXPECT_THAT(EffectVolumes(), IsEmpty());
}

// Two duckings need two restores: the first 0.8 leaves the music at 0.05, and the second takes
// effect.
TEST_F(Sound, NestedDuckingsEndWithTheLast) {
    const auto audio = AudioSourceMgrBehaviour::Ins();
    audio->ChangeBgmVolume(MusicConstants::BGM_OtherMusicOpen);
    audio->ChangeBgmVolume(MusicConstants::BGM_OtherMusicOpen);
    audio->ChangeBgmVolume(0.8f);
    EXPECT_EQ(mBgm->Volume(), 0.05f);
    audio->ChangeBgmVolume(0.8f);
    EXPECT_EQ(mBgm->Volume(), 0.8f);
}

// A length of 0 tells the caller that nothing was started, and a missing clip does not cost a
// source either.
TEST_F(Sound, NothingPlaysWithoutAClipOrAManager) {
    EXPECT_EQ(mMusic.PlayGlobalSoundEffect("Sound/none"), 0);
    mMusic.PlayBgm("Sound/none", 1);
    EXPECT_EQ(EffectSources(), 0);

    mManagers->Destroy();
    EXPECT_EQ(mMusic.PlayGlobalSoundEffect("Sound/Win"), 0);
    mMusic.PlayGameBgm();
    EXPECT_THAT(mSounds, IsEmpty());
}

}  // namespace
