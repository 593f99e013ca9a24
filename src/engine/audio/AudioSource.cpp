/*
 * Plays a clip through the Audio service's sink, while the end time, kept apart from the voice,
 * decides whether it is playing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/Time.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<Clip> clip) {
    if (clip != mClip) Stop();
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Written so that NaN fails the comparison and becomes 0.
    mVolume = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (mVoice) mVoice->SetVolume(mVolume);
}

void AudioSource::Play() {
    Stop();
    if (!mClip) return;
    mEndsAt = mLoop ? std::numeric_limits<double>::infinity() : Time::Real() + mClip->Length();
    if (const auto& sink = Audio::Get().sink) mVoice = sink->Play(mClip, mVolume, mLoop);
}

void AudioSource::Stop() {
    mVoice.reset();
    // Real time starts at 0, so -1 is already past.
    mEndsAt = -1;
}

bool AudioSource::IsPlaying() const { return Time::Real() < mEndsAt; }

}  // namespace engine
