/*
 * Ties UI component types to the names under which they are registered, through one function that
 * takes no input and keeps no state of its own.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Line.h"
#include "engine/ui/Particles.h"
#include "engine/ui/PolygonShape.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// The strings stand apart from the class names: renaming a class does not change them, while
// changing a string changes what a template has to write. Selectable and TextDecoration are left
// out, as they serve here as bases; ScrollView is both a base, of RecyclingList, and a component
// in its own right.
void RegisterUiComponents() {
    RegisterComponent<Button>("Button");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<CanvasScaler>("CanvasScaler");
    RegisterComponent<ClipRect>("ClipRect");
    RegisterComponent<Image>("Image");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<LayoutGroup>("LayoutGroup");
    RegisterComponent<Line>("Line");
    RegisterComponent<Particles>("Particles");
    RegisterComponent<PolygonShape>("PolygonShape");
    RegisterComponent<RawImage>("RawImage");
    RegisterComponent<RecyclingList>("RecyclingList");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<SortingGroup>("SortingGroup");
    RegisterComponent<Text>("Text");
    RegisterComponent<TextOutline>("TextOutline");
    RegisterComponent<TextShadow>("TextShadow");
    RegisterComponent<Toggle>("Toggle");
}

}  // namespace engine
