/*
 * Lends audio sources to effects and takes them back by timer, beside one lasting source for
 * music. An effect moves a source from the idle queue to the used list, and it returns once the
 * clip's length and a frame have passed. Hall effects draw on the same pool, but one at a time and
 * with a timer that can be stopped early. Volume messages change the sources in use at once and
 * are stored for the effects that follow. Created makes the music source, which the music methods
 * use without a check, so it has to run first.
 */
#include "toolkit/AudioSourceMgrBehaviour.h"

#include <algorithm>
#include <optional>

#include "config/LocalMsgIdConstants.h"
#include "config/MessageDef.h"
#include "config/PrefsKeyConstants.h"
#include "config/ResTagConstants.h"
#include "engine/Engine.h"
#include "kernel/EventMsgMgr.h"
#include "kernel/LocalMsgMgrBehaviour.h"
#include "resources/DepthResMgr.h"
#include "toolkit/MusicConstants.h"
#include "util/PlayerPrefsHelper.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

namespace {

constexpr const char* kVolumeKey = PrefsKeyConstants::SOUND_EFFECT_KEY;
constexpr const char* kMusicVolumeKey = PrefsKeyConstants::BGM_KEY;
constexpr float kStartMusicVolume = 0.2f;
constexpr float kHalfVolume = 0.5f;
constexpr float kSweepSeconds = 5;
constexpr size_t kIdleSourcesKept = 5;

void Play(AudioSource& source, std::shared_ptr<Clip> clip, float volume, bool loop) {
    source.SetLooping(loop);
    source.SetVolume(volume);
    source.SetClip(std::move(clip));
    source.Play();
}

// One frame longer than the clip, so that its end is not cut off.
float LendingSeconds(const Clip& clip) {
    // The floor of 1 guards the division against a rate of 0 or below: a 2-second clip is then
    // lent for 3 seconds, against about 2.017 at 60 frames per second.
    return clip.Length() + 1.0f / static_cast<float>(std::max(Engine::Get().framePolicy.targetFrameRate, 1));
}

std::shared_ptr<Clip> CachedClip(const std::string& path) {
    return DepthResMgr::Ins().Load<Clip>(ResTagConstants::GLOBAL, path);
}

// A message may box its volume as a float, a double or an int. Other types give nothing, and the
// handlers then leave the volumes alone.
std::optional<float> AsNumber(const Boxed& value) {
    if (const float* number = value.Find<float>()) return *number;
    if (const double* number = value.Find<double>()) return static_cast<float>(*number);
    if (const int* number = value.Find<int>()) return static_cast<float>(*number);
    return std::nullopt;
}

}  // namespace

float AudioSourceMgrBehaviour::StoredVolume(float fallback) {
    return PlayerPrefsHelper::GetFloat(kVolumeKey, fallback);
}

void AudioSourceMgrBehaviour::Created() {
    sIns = this;
    mBgmSource = CreateAudioSource("Bgm");
    EventMsgMgr::Ins().RegisterEvent(MessageDef::ADJUST_VOICE, {this, &AudioSourceMgrBehaviour::AdjsutVoice});
    if (const auto bus = LocalMsgMgrBehaviour::Ins()) {
        bus->RegLocalMsgHandler(LocalMsgIdConstants::SOUND_EFFECT_VOLUMN_CHANGED,
                                {this, &AudioSourceMgrBehaviour::OnEffectVolumeChanged});
    }
    CalibrationVolumn();
}

void AudioSourceMgrBehaviour::Started() {
    CallRepeatedly(kSweepSeconds, kSweepSeconds, [this] { CheckAudioSourceCount(); });
}

void AudioSourceMgrBehaviour::Destroyed() {
    // A newer instance may have taken the place in the meantime, and the end of an older one must
    // not clear it.
    if (sIns.Get() == this) sIns = nullptr;
}

void AudioSourceMgrBehaviour::PlayBgm(const std::string& path, float volume) {
    auto clip = SimpleResMgr::Ins().Load<Clip>(path);
    // Asking for the music that is already playing lets it run on instead of starting it over. The
    // given volume is not applied then either.
    if (mBgmSource->IsPlaying() && mBgmSource->GetClip() == clip) return;
    Play(*mBgmSource, std::move(clip), PlayerPrefsHelper::GetFloat(kMusicVolumeKey, volume), true);
}

void AudioSourceMgrBehaviour::StopBgm() {
    mBgmSource->Stop();
    mBgmSource->SetLooping(false);
    mBgmSource->SetVolume(kHalfVolume);
    mBgmSource->SetClip(nullptr);
}

void AudioSourceMgrBehaviour::PlayLoseAndWin(const std::string& path) {
    const float volume = PlayerPrefsHelper::GetFloat(kMusicVolumeKey, kHalfVolume);
    // Takes over the music source, so the background music ends here, and the clip plays once
    // without looping.
    Play(*mBgmSource, SimpleResMgr::Ins().Load<Clip>(path), volume, false);
}

void AudioSourceMgrBehaviour::ChangeBgmVolume(float volume) {
    const bool ducking = volume == MusicConstants::BGM_OtherMusicOpen;
    // Music at volume 0 is muted: a ducking must not make it audible, and it is not counted.
    if (mBgmSource->Volume() != 0) {
        NCount = ducking ? NCount + 1 : std::max(NCount - 1, 0);
        // With two duckings under way the count is 2. The first end lowers it to 1 and the music
        // stays low; the second reaches 0 and sets the volume. The floor above keeps a surplus end
        // from making the count negative.
        if (ducking || NCount == 0) mBgmSource->SetVolume(volume);
    }

    const float stored = StoredVolume(kHalfVolume);
    if (stored == 0 || (!ducking && NCount > 0)) return;
    for (const Source& source : _battleAudioSources) source->SetVolume(ducking ? volume : stored);
}

float AudioSourceMgrBehaviour::PlayGlobalSoundEffect(const std::string& path, Action finishAction) {
    return PlayEffect(CachedClip(path), std::move(finishAction));
}

void AudioSourceMgrBehaviour::PlayVoice(const std::string& path, Action playFinish) {
    PlayEffect(SimpleResMgr::Ins().Load<Clip>(path), std::move(playFinish));
}

float AudioSourceMgrBehaviour::PlayEffect(std::shared_ptr<Clip> clip, Action finished) {
    // Without a clip nothing is played, the answer is 0 and the action is not called.
    if (!clip) return 0;
    const float seconds = LendingSeconds(*clip);
    // StartEffect runs while the capture is being built, so the sound starts now and only the
    // return waits. The length is taken beforehand because the clip is moved away here. The source
    // goes back before the action runs, which may therefore borrow it again.
    CallLater(seconds, [this, source = StartEffect(std::move(clip)), finished = std::move(finished)] {
        PutAudioSource(source);
        if (finished) finished();
    });
    return seconds;
}

Ref<AudioSource> AudioSourceMgrBehaviour::StartEffect(std::shared_ptr<Clip> clip) {
    const Source source = GetAudioSource();
    Play(*source, std::move(clip), StoredVolume(), false);
    return source;
}

void AudioSourceMgrBehaviour::PlayHallSoundEffect(const std::string& path, Action callback) {
    const auto finish = [this] {
        if (const Action finished = EndHallEffect()) finished();
    };
    // Cutting an effect short counts as finishing it, so its callback runs now, before the new
    // clip is loaded. The callback that the second call answers is dropped without being run.
    finish();
    // The callback of the effect that was cut short may itself have started one.
    EndHallEffect();

    const auto clip = CachedClip(path);
    if (!clip) return;
    _hallAudioSource = StartEffect(clip);
    CallBack = std::move(callback);
    _cor = SimpleRoutineMgr::Ins().WaitSecondDoAction(LendingSeconds(*clip), Guard(this, finish));
}

// Returns the source, stops the timer and takes the callback out of its member before the caller
// runs it. A callback that starts another hall effect thus finds the fields empty, and what it
// stores there is not wiped afterwards. With no effect under way the answer is an empty action.
AudioSourceMgrBehaviour::Action AudioSourceMgrBehaviour::EndHallEffect() {
    if (_hallAudioSource) PutAudioSource(std::exchange(_hallAudioSource, {}));
    _cor.Stop();
    return std::exchange(CallBack, {});
}

void AudioSourceMgrBehaviour::StopAllEffect() {
    SetEffectVolumes(0);
    // Forgets the duckings under way, so the next volume that is not a ducking reaches the music
    // at once, unless the music is muted.
    NCount = 0;
}

void AudioSourceMgrBehaviour::CalibrationVolumn() {
    mBgmSource->SetVolume(PlayerPrefsHelper::GetFloat(kMusicVolumeKey, kStartMusicVolume));
    SetEffectVolumes(StoredVolume(kHalfVolume));
}

void AudioSourceMgrBehaviour::AdjsutVoice(const BoxedList& objs) {
    const auto volume = objs.empty() ? std::nullopt : AsNumber(objs.front());
    if (!volume) return;
    mBgmSource->SetVolume(*volume);
    StoreEffectVolume(*volume);
}

void AudioSourceMgrBehaviour::OnEffectVolumeChanged(int, const Boxed& body) {
    if (const auto volume = AsNumber(body)) StoreEffectVolume(*volume);
}

// Idle sources need no change, since StartEffect reads the stored volume anew for each effect.
void AudioSourceMgrBehaviour::StoreEffectVolume(float volume) const {
    SetEffectVolumes(volume);
    PlayerPrefsHelper::SaveFloat(kVolumeKey, volume);
}

void AudioSourceMgrBehaviour::SetEffectVolumes(float volume) const {
    for (const Source& source : mUsedAudioSource) {
        if (source) source->SetVolume(volume);
    }
}

Ref<AudioSource> AudioSourceMgrBehaviour::CreateAudioSource(const std::string& name) const {
    const Ref<Node> node = Node::Create(name, GetNode());
    node->SetScale(0);
    return node->Add<AudioSource>();
}

// Borrows from the front while PutAudioSource returns to the back, so the source that has been
// idle longest is used first. A new one is made only when none is idle, and the number playing at
// once has no limit.
Ref<AudioSource> AudioSourceMgrBehaviour::GetAudioSource() {
    if (mUnusedAudioSources.empty()) mUnusedAudioSources.push_back(CreateAudioSource("AudioSource"));
    mUsedAudioSource.push_back(mUnusedAudioSources.front());
    mUnusedAudioSources.pop_front();
    return mUsedAudioSource.back();
}

// Pass a Ref held outside mUsedAudioSource: the erase shifts that vector's elements before the
// last line reads `source` again.
void AudioSourceMgrBehaviour::PutAudioSource(const Source& source) {
    source->SetClip(nullptr);
    source->SetVolume(1);
    std::erase(mUsedAudioSource, source);
    mUnusedAudioSources.push_back(source);
}

// Trims the idle queue from its front and leaves the sources in use alone: of 8 idle ones, 3 go.
// The whole node is destroyed, as each source was given its own.
void AudioSourceMgrBehaviour::CheckAudioSourceCount() {
    while (mUnusedAudioSources.size() > kIdleSourcesKept) {
        mUnusedAudioSources.front()->GetNode()->Destroy();
        mUnusedAudioSources.pop_front();
    }
}
