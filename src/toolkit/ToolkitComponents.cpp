#include "toolkit/ToolkitComponents.h"

#include "engine/scene/Template.h"
#include "toolkit/TipBehaviour.h"
#include "toolkit/UIButtonScale.h"
#include "toolkit/UICameraHelper.h"
#include "toolkit/UICanvasHelper.h"
#include "toolkit/canvas/AutoCanvas.h"
#include "toolkit/canvas/SortingLayerAdjustBehaviour.h"
#include "toolkit/effects/CameraAround.h"
#include "toolkit/effects/Delay.h"
#include "toolkit/effects/DepthScatter.h"
#include "toolkit/effects/PointAniManager.h"
#include "toolkit/effects/Rotate.h"
#include "toolkit/effects/SmallEffects.h"
#include "toolkit/text/TextExtension.h"
#include "toolkit/text/TextGradient.h"
#include "toolkit/text/TextNonBreakingSpace.h"
#include "toolkit/text/TextSpacing.h"
#include "toolkit/widgets/BtnGroupEffectBehaviour.h"
#include "toolkit/widgets/BtnSelectedEffectBehaviour.h"
#include "toolkit/widgets/Carousel.h"
#include "toolkit/widgets/KeyboardBehaviour.h"
#include "toolkit/widgets/PolygonImage.h"
#include "toolkit/widgets/UILongPressButton.h"

using engine::RegisterComponent;

void RegisterToolkitComponents() {
    RegisterComponent<UIButtonScale>("UIButtonScale");
    RegisterComponent<TipBehaviour>("TipBehaviour");
    RegisterComponent<UICanvasHelper>("UICanvasHelper");
    RegisterComponent<UICameraHelper>("UICameraHelper");
    RegisterComponent<AutoCanvas>("AutoCanvas");
    RegisterComponent<AutoCanvasContant>("AutoCanvasContant");
    RegisterComponent<SortingLayerAdjustBehaviour>("SortingLayerAdjustBehaviour");

    RegisterComponent<TextExtension>("TextExtension");
    RegisterComponent<TextGradient>("TextGradient");
    RegisterComponent<TextNonBreakingSpace>("TextNonBreakingSpace");
    RegisterComponent<TextSpacing>("TextSpacing");

    RegisterComponent<BtnGroupEffectBehaviour>("BtnGroupEffectBehaviour");
    RegisterComponent<BtnGroupSelectedEffectBehaviour>("BtnGroupSelectedEffectBehaviour");
    RegisterComponent<BtnSelectedEffectBehaviour>("BtnSelectedEffectBehaviour");
    RegisterComponent<UILongPressButton>("UILongPressButton");
    RegisterComponent<PolygonImage>("PolygonImage");
    RegisterComponent<KeyboardBehaviour>("KeyboardBehaviour");
    RegisterComponent<KeyValueBehaviour>("KeyValueBehaviour");
    RegisterComponent<Carousel>("Carousel");

    RegisterComponent<Delay>("Delay");
    RegisterComponent<EffectLifecycleBehaviour>("EffectLifecycleBehaviour");
    RegisterComponent<GridEffControl>("GridEffControl");
    RegisterComponent<TitleAni>("TitleAni");
    RegisterComponent<Rotate>("Rotate");
    RegisterComponent<TurnClockwise>("TurnClockwise");
    RegisterComponent<CameraAround>("CameraAround");
    RegisterComponent<CreateModel>("CreateModel");
    RegisterComponent<ModelRY>("ModelRY");
    RegisterComponent<ModelRZ>("ModelRZ");
    RegisterComponent<PointAniManager>("PointAniManager");
}
