// How the game asks for music and sound. Without a live audio manager every call does nothing.
#pragma once

#include <functional>
#include <string>

#include "util/Singleton.h"

class MusicMgr : public Singleton<MusicMgr> {
public:
    using Action = std::function<void()>;

    // Loops the track, unless it is playing already.
    void PlayBgm(const std::string& path, float volum);
    // The game's one track, at the player's volume.
    void PlayGameBgm();
    // Stops whichever track plays.
    void StopBgm(const std::string& path = {});
    // Plays the clip once, in place of the music.
    void PlayLoseOAndWin(const std::string& path);

    // Answers the seconds until the effect is over, which is when the callback runs; 0 without a clip.
    float PlayGlobalSoundEffect(const std::string& path, Action callback = {});
    // One at a time: it cuts the previous one short, whose callback runs then.
    void PlayHallSoundEffect(const std::string& path, Action callback = {});
    void PlayBattleSoundEffect(const std::string& path, Action callback = {});
    void PlayVoice(const std::string& path, Action playFinish = {});
    void StopAllEffect();

    // The click, and the sound of closing or refusing.
    void PlayButtonSoundEffect1();
    void PlayButtonSoundEffect2();
};
