#include "toolkit/effects/DepthScatter.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RawImage.h"
#include "resources/SimpleResMgr.h"

using namespace engine;

namespace {

constexpr float kBoomSharePerSecond = 0.2f;

}  // namespace

void DepthScatter::Describe(Fields& fields) {
    fields("MinR", MinR);
    fields("MaxR", MaxR);
    fields("_Camera_z", _Camera_z);
}

void DepthScatter::Scatter(const std::vector<Ref<Node>>& nodes) const {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetDepth(node->Depth() + (Random::Shared().Range(MinR, MaxR) - 1) * _Camera_z);
    }
}

void CreateModel::Describe(Fields& fields) {
    DepthScatter::Describe(fields);
    fields("mainTexture", mainTexture);
    fields("Row", Row);
    fields("Column", Column);
}

void CreateModel::initModel() {
    for (int row = 0; row < Row; ++row) {
        auto& tiles = WolfModel.emplace_back();
        for (int column = 0; column < Column; ++column) tiles.push_back(CreateQuad(row, column));
        Scatter(tiles);
    }
}

Ref<Node> CreateModel::CreateQuad(int row, int column) const {
    const auto quad = SimpleResMgr::Ins().Load<Template>("Templates/Quad");
    if (!quad) return {};

    const Ref<Node> tile = quad->Instantiate(GetNode());
    const Ref<RawImage> image = tile->Get<RawImage>();
    const float share = 1.0f / static_cast<float>(Row);
    image->SetPicture(mainTexture);
    image->SetPart(
        {share * static_cast<float>(column), 1 - share * static_cast<float>(row + 1), share, share});
    tile->SetPosition(Vec2i(column - Column / 2, Row / 2 - row));
    return tile;
}

void ModelRY::Started() { Scatter(GetNode()->Children()); }

void ModelRY::Boom(float k) const {
    for (const Ref<Node>& child : GetNode()->Children()) {
        child->SetPosition(
            Lerp(child->Position(), child->Position() * k, kBoomSharePerSecond * Time::Delta()));
    }
}

void ModelRZ::Describe(Fields& fields) {
    DepthScatter::Describe(fields);
    fields("Modellist", Modellist);
}
