#include "toolkit/canvas/SortingLayerAdjustBehaviour.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

using namespace engine;

void SortingLayerAdjustBehaviour::Created() {
    if (const Ref<Canvas> canvas = GetNode()->GetAbove<Canvas>()) {
        for (const Ref<Graphic>& graphic : GetNode()->GetAllBelow<Graphic>()) {
            if (auto* sorted = dynamic_cast<Sortable*>(graphic.Get()))
                sorted->SetSortingLayer(canvas->SortingLayer());
        }
    }
    Destroy();
}
