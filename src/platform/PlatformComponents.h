// Lets templates name the components of this floor.
#pragma once

void RegisterPlatformComponents();
