// A seeded source of chance that gives the same numbers with every compiler and library.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0) : mState(seed) {}

    // The game's own source. The engine seeds it when it starts; it needs no engine to be used.
    static Random& Shared();

    uint64_t Next();
    // Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    // Uniform between the two bounds.
    float Range(float min, float max);

private:
    uint64_t mState;
};

}  // namespace engine
