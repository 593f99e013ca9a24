#include "toolkit/ToolkitComponents.h"

#include "engine/scene/Template.h"
#include "toolkit/TipBehaviour.h"
#include "toolkit/UIButtonScale.h"
#include "toolkit/UICameraHelper.h"
#include "toolkit/UICanvasHelper.h"
#include "toolkit/canvas/AutoCanvas.h"
#include "toolkit/canvas/SortingLayerAdjustBehaviour.h"
#include "toolkit/effects/Rotate.h"

using engine::RegisterComponent;

void RegisterToolkitComponents() {
    RegisterComponent<UIButtonScale>("UIButtonScale");
    RegisterComponent<TipBehaviour>("TipBehaviour");
    RegisterComponent<UICanvasHelper>("UICanvasHelper");
    RegisterComponent<UICameraHelper>("UICameraHelper");
    RegisterComponent<AutoCanvas>("AutoCanvas");
    RegisterComponent<AutoCanvasContant>("AutoCanvasContant");
    RegisterComponent<SortingLayerAdjustBehaviour>("SortingLayerAdjustBehaviour");

    RegisterComponent<Rotate>("Rotate");
    RegisterComponent<TurnClockwise>("TurnClockwise");
}
