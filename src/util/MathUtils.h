// The length of a vector, and shuffling.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"

class MathUtils {
public:
    // The squares are added in single precision and the root is taken in double.
    static double Sqrt(float x, float y) { return std::sqrt(static_cast<double>(x * x + y * y)); }
    static double Sqrt(engine::Vec2 ve) { return Sqrt(ve.x, ve.y); }

    // Empties the list into a shuffled one.
    template <class T>
    static std::vector<T> RandomList(std::vector<T>& list,
                                     engine::Random& random = engine::Random::Shared()) {
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        while (!list.empty()) {
            const auto drawn = list.begin() + random.Range(0, static_cast<int>(list.size()));
            shuffled.push_back(std::move(*drawn));
            list.erase(drawn);
        }
        return shuffled;
    }
};
