// How long a level's time bar lasts.
#pragma once

#include "LevelPlan.h"
#include "Playouts.h"

// Enough for three stars at three seconds of thought a move, even if no move takes more than one pair.
// The early chapters get much more.
int TimeBarSeconds(const LevelPlan& plan, int pairs);

// In the last ten chapters, fifteen seconds a move must run the bar out. A board with many chains may not.
bool KeepsTimePressure(const LevelPlan& plan, int pairs, const HintedPlay& play);
