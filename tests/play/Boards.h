// Small levels, and the moves on them, that several tests play.
#pragma once

#include "play/Player.h"

// The As' pair lets the Bs meet, and theirs the Cs. The Ds are left.
inline const DrawnLevel kChain{"CBABC/...../A..../.D.../....D"};
inline const Drag kChainStart{{0, 2}, DragDirection::Right, 2};
inline constexpr auto kAfterChain = "...../...../...../.D.../....D";
inline const Drag kChainFinish{{1, 3}, DragDirection::Right, 3};

// Three moves, each of one pair.
inline const DrawnLevel kThreePairs{"A.B.C./.A.B.C"};
inline const Drag kPairA{{0, 0}, DragDirection::Right, 1};
inline const Drag kPairB{{2, 0}, DragDirection::Right, 1};
inline const Drag kPairC{{4, 0}, DragDirection::Right, 1};

// After the As' pair nothing can move.
inline const DrawnLevel kDeadEnd{"A..#BC/.A.#CB"};

inline DrawnLevel Timed(DrawnLevel level, int seconds) {
    level.seconds = seconds;
    return level;
}
