// Lets templates name the toolkit's components.
#pragma once

void RegisterToolkitComponents();
