// Spreads the letters of the text on its node, each line about its own point of alignment. Meant for text
// that breaks only at its own line ends.
#pragma once

#include "engine/ui/Graphic.h"

class TextSpacing : public engine::MeshEffect {
public:
    // In hundredths of the font size.
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);

    void ModifyMesh(engine::Mesh& vertices) override;
    void Describe(engine::Fields& fields) override;

private:
    float m_spacing = 0;
};
