// An authored outline in its node's own space, for a hit filter to read.
#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace engine {

class PolygonShape : public Component {
public:
    std::vector<Vec2> points;

    void Describe(Fields& fields) override { fields("points", points); }
};

}  // namespace engine
