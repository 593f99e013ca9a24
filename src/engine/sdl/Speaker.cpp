#include "engine/sdl/Speaker.h"

#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/audio/Clip.h"
#include "engine/sdl/MutedStandardError.h"
#include "engine/sdl/Sdl.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
// A clip of more seconds than this is streamed; the mixer has one stream.
constexpr float kStreamedFrom = 8;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// The mixer reuses a channel as soon as its clip ends. Each channel, and the stream, therefore notes the
// voice that has it now, and an earlier voice leaves it alone.
class MixerVoice : public AudioSink::Voice {
public:
    static constexpr int kStream = -1;

    MixerVoice(int channel, const MixerVoice*& holder) : mChannel(channel), mHolder(holder) { holder = this; }
    ~MixerVoice() override {
        if (mHolder != this) return;
        mChannel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(mChannel);
        mHolder = nullptr;
    }

    void SetVolume(float volume) override {
        if (mHolder != this) return;
        mChannel == kStream ? Mix_VolumeMusic(MixerVolume(volume))
                            : Mix_Volume(mChannel, MixerVolume(volume));
    }

private:
    int mChannel;
    const MixerVoice*& mHolder;
};

class Speaker : public AudioSink {
public:
    Speaker() {
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0)
            sdl::Fail("open a sound device");
        Mix_AllocateChannels(kChannelCount);
    }
    ~Speaker() override {
        mSamples.clear();
        mStream.reset();
        Mix_CloseAudio();
    }

    std::unique_ptr<Voice> Play(const std::shared_ptr<Clip>& clip, float volume, bool loop) override {
        return clip->Length() > kStreamedFrom ? Stream(clip, volume, loop) : PlayWhole(clip, volume, loop);
    }

private:
    struct Release {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    struct Loaded {
        std::unique_ptr<Mix_Chunk, Release> samples;
        int64_t startedInFrame = 0;
    };

    std::unique_ptr<Voice> Stream(const std::shared_ptr<Clip>& clip, float volume, bool loop) {
        // Played through its mapping, the whole piece would end up in memory.
        const Blob& file = clip->File();
        mStream.reset(file.mappedFile.empty() ? Mix_LoadMUS_RW(sdl::Reader(file.bytes), /*freesrc=*/1)
                                              : Mix_LoadMUS(file.mappedFile.c_str()));
        mStreamed = clip;
        if (!mStream) return nullptr;
        auto voice = std::make_unique<MixerVoice>(MixerVoice::kStream, mStreamHolder);
        voice->SetVolume(volume);
        Mix_PlayMusic(mStream.get(), loop ? -1 : 1);
        return voice;
    }

    std::unique_ptr<Voice> PlayWhole(const std::shared_ptr<Clip>& clip, float volume, bool loop) {
        // Copies of a clip that start in one frame would add up in phase, and distort.
        auto& [samples, startedInFrame] = mSamples[clip];
        if (samples && startedInFrame == Time::Frame()) return nullptr;
        startedInFrame = Time::Frame();

        if (!samples) samples.reset(Mix_LoadWAV_RW(sdl::Reader(clip->File().bytes), /*freesrc=*/1));
        const int channel = Mix_GroupAvailable(-1);
        if (!samples || channel < 0) return nullptr;
        auto voice = std::make_unique<MixerVoice>(channel, mHolders.at(channel));
        voice->SetVolume(volume);
        Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
        return voice;
    }

    sdl::Subsystem mAudio{SDL_INIT_AUDIO, "open a sound device"};
    std::map<std::shared_ptr<Clip>, Loaded> mSamples;
    std::shared_ptr<Clip> mStreamed;
    std::unique_ptr<Mix_Music, Release> mStream;
    std::array<const MixerVoice*, kChannelCount> mHolders{};
    const MixerVoice* mStreamHolder = nullptr;
};

}  // namespace

std::unique_ptr<AudioSink> OpenSpeaker() {
    try {
        const sdl::MutedStandardError muted;
        return std::make_unique<Speaker>();
    } catch (const std::runtime_error& failure) {
        Console::Warning(std::string("playing silently: ") + failure.what());
        return nullptr;
    }
}

}  // namespace engine
