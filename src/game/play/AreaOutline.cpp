/*
 * Finds the corners on the edge of the open cells and joins them into closed lines.
 * GetDifferentOperationAreas first collects the corners, with some entered twice, and then walks
 * from one to the next, using each up as it goes. When no neighbour is left to step to, a new line
 * begins.
 */
#include "game/play/AreaOutline.h"

#include <algorithm>
#include <cstdlib>

using engine::Vec2i;

namespace {

// One side of a cell: the step to the cell beyond it, and the side's two ends as offsets from the
// cell's top left corner.
struct Side {
    Vec2i toNeighbour;
    Vec2i corners[2];
};

constexpr Side kSides[] = {
    {{0, -1}, {{0, 0}, {1, 0}}},
    {{0, 1}, {{0, 1}, {1, 1}}},
    {{-1, 0}, {{0, 0}, {0, 1}}},
    {{1, 0}, {{1, 0}, {1, 1}}},
};

void AddOnce(AreaOutline::Corners& points, Vec2i point) {
    if (std::find(points.begin(), points.end(), point) == points.end()) points.push_back(point);
}

}  // namespace

std::vector<AreaOutline::Corners> AreaOutline::GetDifferentOperationAreas() const {
    Corners points;
    for (int x = 0; x < mBoard.Width(); ++x) {
        for (int y = 0; y < mBoard.Height(); ++y) {
            if (IsOpen({x, y})) AddConnectingPointByCurCardPoint({x, y}, points);
        }
    }
    AddFocusToConnectingPoint(points);
    // There are no points when no cell is open, and front() needs one.
    if (points.empty()) return {};

    std::vector<Corners> lines{{points.front()}};
    points.erase(points.begin());
    while (!points.empty()) {
        Vec2i next;
        // Each pass removes one point, so the loop ends. A lone open cell at (0, 0) gives (0, 0),
        // (0, 1), (1, 1), (1, 0), and the first again to close it.
        if (!SearchNextConnectingPoint(lines.back().back(), next, points)) lines.emplace_back();
        lines.back().push_back(next);
    }
    for (Corners& line : lines) line.push_back(line.front());
    return lines;
}

std::vector<Vec2i> AreaOutline::GetObstaclePos() const {
    std::vector<Vec2i> cells;
    for (int x = 0; x < mBoard.Width(); ++x) {
        for (int y = 0; y < mBoard.Height(); ++y) {
            if (HaveObstacleInPosition({x, y})) cells.push_back({x, y});
        }
    }
    return cells;
}

bool AreaOutline::HaveObstacleInPosition(Vec2i cell) const {
    // Empty cells and tiles with cantMove set count as open. Cells off the board are neither
    // obstacle nor open.
    return mBoard.Contains(cell) && mBoard[cell] && !mBoard[cell]->cantMove;
}

void AreaOutline::AddConnectingPointByCurCardPoint(Vec2i cell, Corners& points) const {
    for (const Side& side : kSides) {
        if (HavingAdjacentCard(cell, side.toNeighbour)) continue;
        for (Vec2i corner : side.corners) AddOnce(points, cell + corner);
    }
}

void AreaOutline::AddFocusToConnectingPoint(Corners& points) const {
    // Where two obstacles touch by a corner, the outline passes twice.
    Corners focus;
    for (Vec2i obstacle : GetObstaclePos()) SearchOperationAreaFocus(obstacle, focus);
    // Added without AddOnce on purpose: the second copy lets the walk pass this corner again after
    // the first is used up.
    points.insert(points.end(), focus.begin(), focus.end());
}

void AreaOutline::SearchOperationAreaFocus(Vec2i obstacle, Corners& focus) const {
    for (Vec2i corner : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)}) {
        // Maps offsets 0 and 1 to steps -1 and 1. For obstacle (4, 4) and corner (1, 0) the
        // diagonal is (5, 3), and the shared corner is (5, 4) if neither (5, 4) nor (4, 3) is an
        // obstacle.
        const Vec2i diagonal = obstacle + corner * 2 - 1;
        if (HaveObstacleInPosition(diagonal) && !HaveObstacleInPosition({diagonal.x, obstacle.y}) &&
            !HaveObstacleInPosition({obstacle.x, diagonal.y})) {
            AddOnce(focus, obstacle + corner);
        }
    }
}

bool AreaOutline::SearchNextConnectingPoint(Vec2i from, Vec2i& next, Corners& points) const {
    const auto findAt = [&](Vec2i distance) {
        return std::find_if(points.begin(), points.end(), [&](Vec2i point) {
            return Vec2i(std::abs(point.x - from.x), std::abs(point.y - from.y)) == distance &&
                   IsConnectingLine(from, point);
        });
    };
    // Vertical steps are tried before horizontal ones.
    auto found = findAt({0, 1});
    if (found == points.end()) found = findAt({1, 0});
    const bool connected = found != points.end();
    // Nothing connects, so the last point left starts the next line. The caller makes sure that
    // there is one.
    if (!connected) --found;
    next = *found;
    points.erase(found);
    return connected;
}

bool AreaOutline::IsConnectingLine(Vec2i a, Vec2i b) const {
    const Vec2i cell{std::min(a.x, b.x), std::min(a.y, b.y)};
    // The edge runs here only if one of the two cells beside the segment is open and the other is
    // not. For (2, 3) to (2, 4) these are (2, 3) and (1, 3). Without this test a line could cut
    // across a passage one cell wide.
    return IsOpen(cell) != IsOpen(cell - (a.x == b.x ? Vec2i(1, 0) : Vec2i(0, 1)));
}
