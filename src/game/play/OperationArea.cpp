/*
 * Draws the frame, the grid pieces and the dotted outlines under the cards, taking cells, centres
 * and cell size from the board it refers to. The frame is built side by side: each open cell, as
 * IsOpen judges it, gets a piece wherever its neighbour is not open. Grid pieces and outline
 * holders are reused between calls, while frame pieces are made anew. The dotted outlines form a
 * stack, filled once and then emptied one layer at a time.
 */
#include "game/play/OperationArea.h"

#include <fmt/core.h>

#include "engine/ui/Line.h"
#include "game/play/AreaOutline.h"
#include "resources/SimpleResMgr.h"

using namespace engine;

// A side of a cell, walked clockwise.
struct OperationArea::Side {
    const char* name;
    // Steps in cells, with y growing downwards: `outward` leads to the neighbour across the side,
    // `forward` along the side.
    Vec2i outward, forward;
};

namespace {

// The cell that the grid and frame pieces are drawn for.
constexpr Vec2 kAuthoredCell{80, 92};

// The piece that fits, from 0 to 3, by whether the frame runs on past each of its ends.
int GetGraphicTypeID(bool openAtStart, bool openAtEnd) {
    if (openAtStart) return openAtEnd ? 1 : 3;
    return openAtEnd ? 2 : 0;
}

Ref<Node> Instantiate(const std::string& path, const Ref<Node>& parent) {
    return SimpleResMgr::Ins().Load<Template>(path)->Instantiate(parent);
}

}  // namespace

OperationArea::OperationArea(const Ref<Node>& root, const PlayBoard& board)
    : mBoard(board),
      mGrids(root->Find("OperationAreaGroup/Grids")),
      mGraphicalOperation(root->Find("OperationAreaGroup/GraphicalOperationArea")),
      mOperationAreaGroup(root->Find("OperationAreaGroup/OperationAreaGroup")) {}

void OperationArea::CreateOperationAreaBox() const {
    // The frame is rebuilt from nothing, so a second call does not lay new pieces over old ones.
    for (const Ref<Node>& piece : mGraphicalOperation->Children()) piece->Destroy();
    for (int x = 0; x < mBoard.Cards().Width(); ++x) {
        for (int y = 0; y < mBoard.Cards().Height(); ++y) {
            if (IsOpen({x, y})) CreatePartialBoxByCard({x, y});
        }
    }
}

void OperationArea::CreatePartialBoxByCard(Vec2i cell) const {
    static constexpr Side kSides[] = {
        {"up", {0, -1}, {1, 0}},
        {"left", {-1, 0}, {0, -1}},
        {"down", {0, 1}, {-1, 0}},
        {"right", {1, 0}, {0, 1}},
    };
    for (const Side& side : kSides) CreatePartialBoxByDir(side, cell);
}

void OperationArea::CreatePartialBoxByDir(const Side& side, Vec2i cell) const {
    const Vec2i beyond = cell + side.outward;
    // No frame runs between two open cells. A cell outside the board counts as closed, so the
    // board's own edge is framed too.
    if (IsOpen(beyond)) return;
    const int type = GetGraphicTypeID(IsOpen(beyond - side.forward) || IsOpen(cell - side.forward),
                                      IsOpen(beyond + side.forward));
    CreatePartialBox(side, type, cell);
}

void OperationArea::CreatePartialBox(const Side& side, int graphicId, Vec2i cell) const {
    // Cell y grows downwards but node y upwards, hence the minus. For an 80 by 92 cell, "up" gives
    // (0, 46), the middle of the top edge.
    const Vec2 toEdge = Vec2(side.outward.x, -side.outward.y) * mBoard.CellSize() / 2.0f;
    // Template names count from 1: a lone open cell has type 0 on all four sides and loads up1,
    // left1, down1 and right1.
    Place(*Instantiate(fmt::format("Templates/OperationArea/{}{}", side.name, graphicId + 1),
                       mGraphicalOperation),
          mBoard.Centres()[cell] + toEdge);
}

void OperationArea::CreateGrid() const {
    int used = 0;
    for (int x = 0; x < mBoard.Cards().Width(); ++x) {
        for (int y = 0; y < mBoard.Cards().Height(); ++y) {
            if (const CardPtr& card = mBoard.Cards()(x, y); card && !card->cantMove) continue;
            if (used == mGrids->ChildCount()) Instantiate("Templates/OperationArea/Grid", mGrids);
            Place(*mGrids->Child(used++), mBoard.Centres()(x, y));
        }
    }
    // Pieces beyond those used are hidden, not destroyed, so that a later call can take them
    // again.
    for (int i = 0; i < mGrids->ChildCount(); ++i) mGrids->Child(i)->SetActive(i < used);
}

void OperationArea::SetScale(float scale) const {
    for (const Ref<Node>& holder : {mGrids, mGraphicalOperation, mOperationAreaGroup})
        holder->SetScale(scale);
}

bool OperationArea::IsOpen(Vec2i cell) const {
    // The bounds are checked before the cell is read. An empty cell is open, and so is one whose
    // card has canAllay set.
    return mBoard.Cards().Contains(cell) && (!mBoard.Cards()[cell] || mBoard.Cards()[cell]->canAllay);
}

void OperationArea::Place(Node& piece, Vec2 position) const {
    piece.SetPosition(position);
    piece.SetScale(mBoard.CellSize() / kAuthoredCell);
}

void OperationArea::InitOperationAreaDottedBox() {
    const Vec2 step = mBoard.CellSize() * Vec2(1, -1);
    // A step goes right and down, so half a step back from the first centre is the board's top
    // left corner. With 80 by 92 cells, corner (2, 1) lies 160 right of it and 92 below.
    const Vec2 topLeft = mBoard.Centres()(0, 0) - step / 2.0f;
    std::vector<Polyline> group;
    for (const AreaOutline::Corners& corners : AreaOutline(mBoard.Cards()).GetDifferentOperationAreas()) {
        Polyline& line = group.emplace_back();
        for (Vec2i corner : corners) line.push_back(topLeft + step * Vec2(corner));
    }
    // Every layer of a level has the same shape.
    mTotalAreasPoints.assign(mBoard.WaitingLayers().size() + 1, group);
    CreateOperationCurAreaDottedBox();
}

void OperationArea::CreateOperationCurAreaDottedBox() {
    if (mTotalAreasPoints.empty()) return;
    const std::vector<Polyline>& group = mTotalAreasPoints.back();
    // The first holder is the model for the copies, so the group must have at least one child.
    while (mOperationAreaGroup->ChildCount() < std::ssize(group)) {
        mOperationAreaGroup->Child(0)->Copy(mOperationAreaGroup);
    }
    SleepAllArea();
    for (int i = 0; i < std::ssize(group); ++i) {
        const Ref<Node> holder = mOperationAreaGroup->Child(i);
        holder->SetActive(true);
        holder->Get<Line>()->SetPoints(group[i]);
    }
    // Dropped only now, because `group` refers to this last element until the lines are set.
    mTotalAreasPoints.pop_back();
}

void OperationArea::SleepAllArea() const {
    for (const Ref<Node>& holder : mOperationAreaGroup->Children()) holder->SetActive(false);
}
