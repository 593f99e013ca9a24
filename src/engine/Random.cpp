#include "engine/Random.h"

namespace engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

// A counter passed through a bit mixer. The standard distributions differ between libraries, and
// the level table must come out the same everywhere.
uint64_t Random::Next() {
    uint64_t z = mState += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr int kMantissaBits = 24;
    const float unit = static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
    return min + (max - min) * unit;
}

}  // namespace engine
