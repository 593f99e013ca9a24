// A finished level: its row of the table, and what was measured on it.
#pragma once

#include <cstdint>

#include "LevelPlan.h"
#include "Playouts.h"

struct Level {
    LevelPlan plan;
    QXExcelDataClass::chapterItem row;
    // In one layer.
    int pairs = 0;
    HintedPlay hinted;
    // Of all layers together, from playouts that had no part in choosing the board.
    double clearRate = 0;
};

// Depends on nothing but its arguments, so levels may be made in any order and on any thread.
Level MakeLevel(const LevelPlan& plan, uint64_t seed);
