// Puts the lines and particles on and below its node into the layer of their canvas, then removes itself.
#pragma once

#include "engine/scene/Component.h"

class SortingLayerAdjustBehaviour : public engine::Component {
protected:
    void Created() override;
};
