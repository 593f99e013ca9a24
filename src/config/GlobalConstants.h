// Values that several screens share.
#pragma once

#include <array>

struct GlobalConstants {
    static constexpr std::array PlayerHeads{"Picture/Car/Car1", "Picture/Car/Car2", "Picture/Car/Car3"};

    // Seconds of a screen's animation.
    static constexpr float DEFAULT_SHOW_DURATION = 0.35f;
    static constexpr float DEFAULT_HIDE_DURATION = 0.35f;

    // The guides: beginner, intermediate, advanced, any.
    static constexpr int CHUJI_GUIDE = 0;
    static constexpr int ZHONGJI_GUIDE = 1;
    static constexpr int GAOJI_GUIDE = 2;
    static constexpr int ANY_GUIDE = 3;
};
