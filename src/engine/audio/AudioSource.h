// Plays one clip at a time, until it ends or the component stops running.
#pragma once

#include <memory>

#include "engine/Service.h"
#include "engine/audio/AudioSink.h"
#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<Clip>& GetClip() const { return mClip; }
    // Stops what is playing when the clip differs.
    void SetClip(std::shared_ptr<Clip> clip);
    float Volume() const { return mVolume; }
    // Clamped to 0..1; takes effect at once.
    void SetVolume(float volume);
    bool IsLooping() const { return mLoop; }
    // Takes effect at the next Play.
    void SetLooping(bool loop) { mLoop = loop; }

    // From the start. Without a clip it only stops.
    void Play();
    void Stop();
    // By the engine's clock, so the answer is the same with and without a sound device.
    bool IsPlaying() const;

protected:
    void Disabled() override { Stop(); }

private:
    std::shared_ptr<Clip> mClip;
    std::unique_ptr<AudioSink::Voice> mVoice;
    float mVolume = 1;
    bool mLoop = false;
    double mEndsAt = -1;
};

// Holds the sink that the engine was given.
class Audio : public Service<Audio> {
public:
    std::unique_ptr<AudioSink> sink;
};

}  // namespace engine
