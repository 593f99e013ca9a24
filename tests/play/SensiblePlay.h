// What a player who wants to get on does, wherever in the game they are. By pointer only.
#pragma once

#include <map>

#include "play/Player.h"

// The level select's unlocked cells that show, by level number.
std::map<int, engine::Ref<engine::Node>> OpenCells(const Player& player);

// Scrolls the level select by a little less than it shows.
void SwipeToEarlierLevels(Player& player);

// Answers dialogs, leaves replays and opens a level until a move is taken. Throws when nothing leads there.
void PlayOn(Player& player);
