// Colours the text on its node from its lowest point to its highest, in place of the text's own colour.
#pragma once

#include "engine/ui/Graphic.h"

class TextGradient : public engine::MeshEffect {
public:
    void ModifyMesh(engine::Mesh& vertices) override;
    void Describe(engine::Fields& fields) override;

private:
    // Over the vertices from `start` up to, but not including, `end`.
    void ApplyGradient(engine::Mesh& vertices, size_t start, size_t end) const;

    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::Black();
};
