// How a flag pops up over the board: the two that name a failure, and the guide's error flag.
#pragma once

#include "engine/tween/Tween.h"

// Answers the end of the animation, after which the flag is still showing.
engine::Tween PopFlag(const engine::Ref<engine::Node>& flag);
// Also readies it for the next time.
void HideFlag(const engine::Ref<engine::Node>& flag);
