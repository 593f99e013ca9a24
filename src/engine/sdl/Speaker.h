// The sound device.
#pragma once

#include <memory>

#include "engine/audio/AudioSink.h"

namespace engine {

// Without a device it writes one warning and answers nothing.
std::unique_ptr<AudioSink> OpenSpeaker();

}  // namespace engine
