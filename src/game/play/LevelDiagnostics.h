// Console lines about a level as it is built, for whoever edits the level table. They change nothing.
#pragma once

#include <vector>

#include "game/GameModel.h"
#include "puzzle/rules/Board.h"

// Says whether the hints alone clear the board, and names the faces that it holds more than twice.
void CheckIsEffectiveBoard(const Board& board, LevelPlace level);
// The size and the keys of each layer.
void printCard(const std::vector<Board>& layers);
