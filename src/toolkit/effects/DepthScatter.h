// The components that scatter nodes in depth: a picture's tiles, a node's children, or a list of nodes.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class DepthScatter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    DepthScatter(float min, float max) : MinR(min), MaxR(max) {}

    // Adds a random depth to each.
    void Scatter(const std::vector<engine::Ref<engine::Node>>& nodes) const;

private:
    // The nearest and the farthest place, as shares of the distance to the viewer.
    float MinR, MaxR;
    float _Camera_z = 40;
};

// Splits a picture into tiles one unit apart, below its node, whose scale gives them their size.
class CreateModel : public DepthScatter {
public:
    // By rows from the top. The entries are empty when the tile's template is missing.
    std::vector<std::vector<engine::Ref<engine::Node>>> WolfModel;

    CreateModel() : DepthScatter(0.8f, 1.2f) {}

    void Describe(engine::Fields& fields) override;

protected:
    void Started() override { initModel(); }

private:
    void initModel();
    engine::Ref<engine::Node> CreateQuad(int row, int column) const;

    std::shared_ptr<engine::Texture> mainTexture;
    int Row = 20, Column = 20;
};

class ModelRY : public DepthScatter {
public:
    ModelRY() : DepthScatter(0.8f, 1.2f) {}

    // Moves the children a little towards `k` times their distance from the centre; call it every frame.
    void Boom(float k) const;

protected:
    void Started() override;
};

class ModelRZ : public DepthScatter {
public:
    ModelRZ() : DepthScatter(0.7f, 1.3f) {}

    void Describe(engine::Fields& fields) override;

protected:
    void Started() override { Scatter(Modellist); }

private:
    std::vector<engine::Ref<engine::Node>> Modellist;
};
