// Where sounds are played: a device, or a test's recorder.
#pragma once

#include <memory>

namespace engine {

class Clip;

class AudioSink {
public:
    // One sounding clip; destroying it silences it.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void SetVolume(float volume) = 0;
    };

    virtual ~AudioSink() = default;

    // Nothing when the clip cannot be played.
    virtual std::unique_ptr<Voice> Play(const std::shared_ptr<Clip>& clip, float volume, bool loop) = 0;
};

}  // namespace engine
