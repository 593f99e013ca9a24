// The shapes that levels are dealt on.
#pragma once

#include <string>
#include <vector>

#include "puzzle/rules/Grid.h"

struct Outline {
    std::string name;
    // A barrier key or an empty key in every cell.
    Grid<int> keys;

    int OpenCells() const;
    bool IsShaped() const { return OpenCells() < keys.Width() * keys.Height(); }
};

// Plain rectangles, and the drawn shapes. Each is symmetric under a mirror or a half turn.
const std::vector<Outline>& AllOutlines();
