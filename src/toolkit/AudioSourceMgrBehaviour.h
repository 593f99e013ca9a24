// Plays the music on one source and the effects on sources borrowed from a pool. MusicMgr is its face.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "util/Boxed.h"

class AudioSourceMgrBehaviour : public engine::Component {
public:
    using Action = std::function<void()>;
    using Source = engine::Ref<engine::AudioSource>;

    // Empty while there is none.
    static engine::Ref<AudioSourceMgrBehaviour> Ins() { return sIns; }
    // The player's one volume, for music and effects.
    static float StoredVolume(float fallback = 1);

    void PlayBgm(const std::string& path, float volume);
    void StopBgm();
    void PlayLoseAndWin(const std::string& path);
    // Ducks the music when given MusicConstants::BGM_OtherMusicOpen; any other volume ends one ducking.
    void ChangeBgmVolume(float volume);

    float PlayGlobalSoundEffect(const std::string& path, Action finishAction = {});
    void PlayVoice(const std::string& path, Action playFinish = {});
    void PlayHallSoundEffect(const std::string& path, Action callback);
    // Silences the effects; their sources come back when the clips would have ended.
    void StopAllEffect();

    void CalibrationVolumn();

protected:
    void Created() override;
    void Started() override;
    void Destroyed() override;

private:
    // Both store the player's volume; the second leaves the music as it is.
    void AdjsutVoice(const BoxedList& objs);
    void OnEffectVolumeChanged(int key, const Boxed& body);

    Source CreateAudioSource(const std::string& name) const;
    Source GetAudioSource();
    void PutAudioSource(const Source& source);
    void CheckAudioSourceCount();

    Source StartEffect(std::shared_ptr<engine::Clip> clip);
    float PlayEffect(std::shared_ptr<engine::Clip> clip, Action finished);
    // Answers the completion action of the effect that it ended.
    Action EndHallEffect();
    void SetEffectVolumes(float volume) const;
    void StoreEffectVolume(float volume) const;

    static inline engine::Ref<AudioSourceMgrBehaviour> sIns;

    Source mBgmSource;
    std::deque<Source> mUnusedAudioSources;
    std::vector<Source> mUsedAudioSource;
    // They duck with the music. The game has no battles, so there are none.
    std::vector<Source> _battleAudioSources;
    // How many duckings are under way.
    int NCount = 0;
    Source _hallAudioSource;
    Action CallBack;
    engine::RoutineHandle _cor;
};
