// Colours the text on its node from its lowest point to its highest, in place of the text's own colour.
#pragma once

#include "engine/ui/Graphic.h"

class TextGradient : public engine::MeshEffect {
public:
    void ModifyMesh(engine::Mesh& vertices) override;
    void Describe(engine::Fields& fields) override;

private:
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::Black();
};
