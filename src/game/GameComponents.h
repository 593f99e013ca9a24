// Lets templates name the game's components.
#pragma once

void RegisterGameComponents();
