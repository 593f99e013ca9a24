// Where a level's tiles stand within its outline.
#pragma once

#include <vector>

#include "Outline.h"
#include "engine/Random.h"

// The cells to fill, row by row: about `pairs` pairs, with gaps that share the outline's symmetry.
std::vector<engine::Vec2i> DrawPattern(const Outline& outline, int pairs, engine::Random& random);
