#include "toolkit/MusicMgr.h"

#include "toolkit/AudioSourceMgrBehaviour.h"
#include "toolkit/MusicConstants.h"

void MusicMgr::PlayBgm(const std::string& path, float volum) {
    if (const auto audio = AudioSourceMgrBehaviour::Ins()) audio->PlayBgm(path, volum);
}

void MusicMgr::PlayGameBgm() { PlayBgm("Sound/Bgm", AudioSourceMgrBehaviour::StoredVolume()); }

void MusicMgr::StopBgm(const std::string&) {
    if (const auto audio = AudioSourceMgrBehaviour::Ins()) audio->StopBgm();
}

void MusicMgr::PlayLoseOAndWin(const std::string& path) {
    if (const auto audio = AudioSourceMgrBehaviour::Ins()) audio->PlayLoseAndWin(path);
}

float MusicMgr::PlayGlobalSoundEffect(const std::string& path, Action callback) {
    const auto audio = AudioSourceMgrBehaviour::Ins();
    return audio ? audio->PlayGlobalSoundEffect(path, std::move(callback)) : 0;
}

void MusicMgr::PlayHallSoundEffect(const std::string& path, Action callback) {
    if (const auto audio = AudioSourceMgrBehaviour::Ins())
        audio->PlayHallSoundEffect(path, std::move(callback));
}

// The game has no battles, so their effects are silent.
void MusicMgr::PlayBattleSoundEffect(const std::string&, Action) {}

void MusicMgr::PlayVoice(const std::string& path, Action playFinish) {
    if (const auto audio = AudioSourceMgrBehaviour::Ins()) audio->PlayVoice(path, std::move(playFinish));
}

void MusicMgr::StopAllEffect() {
    if (const auto audio = AudioSourceMgrBehaviour::Ins()) audio->StopAllEffect();
}

void MusicMgr::PlayButtonSoundEffect1() { PlayGlobalSoundEffect(MusicResPathConstants::BUTTON3); }

void MusicMgr::PlayButtonSoundEffect2() { PlayGlobalSoundEffect(MusicResPathConstants::BUTTON2); }
