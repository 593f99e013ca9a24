// Lets templates name the engine's own components.
#pragma once

namespace engine {

void RegisterUiComponents();

}  // namespace engine
