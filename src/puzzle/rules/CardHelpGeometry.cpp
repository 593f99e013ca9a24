/*
 * Turns canvas offsets and positions into drag directions and board cells, with positive y
 * pointing up.
 */
#include <cmath>

#include "puzzle/rules/CardHelp.h"
#include "util/LogMgr.h"

using engine::Vec2;

namespace {

// Ties go to the lower index, and a count of zero also gives 0.
template <class Distance>
int Nearest(int count, Distance distance) {
    int best = 0;
    for (int i = 1; i < count; ++i) {
        if (distance(i) < distance(best)) best = i;
    }
    return best;
}

}  // namespace

// A tie goes to the vertical axis, so (3, -3) is Down, and so is a zero offset.
DragDirection CardHelp::GetVectorDirection(Vec2 pos, bool /*ignoreDis*/) {
    if (std::abs(pos.x) > std::abs(pos.y)) return pos.x > 0 ? DragDirection::Right : DragDirection::Left;
    return pos.y > 0 ? DragDirection::Up : DragDirection::Down;
}

// Columns are measured along row 0 and rows along column 0, so a position off the board snaps to
// its edge. The result is a new tile, and the one passed in stays as it was.
CardPtr CardHelp::GetClosestCell(const CardPtr& card, const CellCentres& centres, Vec2 position) {
    if (!card) {
        LogMgr::Ins().LogWarn("card为空");
        return nullptr;
    }
    auto placed = std::make_shared<CardItemStructure>();
    placed->MatrixX = Nearest(centres.Width(), [&](int x) { return std::abs(centres(x, 0).x - position.x); });
    placed->MatrixY =
        Nearest(centres.Height(), [&](int y) { return std::abs(centres(0, y).y - position.y); });
    placed->originalPosition = centres[placed->Cell()];
    placed->value = card->value;
    placed->canAllay = true;
    return placed;
}
