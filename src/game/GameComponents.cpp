/*
 * Links one component class to the string by which templates name it.
 */
#include "game/GameComponents.h"

#include "engine/scene/Template.h"
#include "game/menus/BarrierOptionItemView.h"

void RegisterGameComponents() { engine::RegisterComponent<BarrierOptionItemView>("BarrierOptionItemView"); }
