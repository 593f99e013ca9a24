#include "toolkit/ToolkitComponents.h"

#include "engine/scene/Template.h"
#include "toolkit/UIButtonScale.h"

using engine::RegisterComponent;

void RegisterToolkitComponents() { RegisterComponent<UIButtonScale>("UIButtonScale"); }
