// What the generator prints about the levels that it made.
#pragma once

#include <span>

#include "Level.h"

// Each level's figures and its board, with a letter for each face.
void PrintBoards(std::span<const Level> levels);

// One line for each chapter. The levels must be whole chapters, in order.
void PrintSummary(std::span<const Level> levels);
