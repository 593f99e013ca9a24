// Which faces a level shows.
#pragma once

#include <vector>

#include "engine/Random.h"

enum class Theme { Mahjong, Fruit, Garden };

// Different keys of one theme in random order. Early chapters take first the faces that are easy to tell
// apart.
std::vector<int> PickFaces(Theme theme, int count, int chapter, engine::Random& random);
