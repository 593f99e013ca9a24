// Traces the edge between a board's play area and its fixed tiles or its rim, from corner to corner.
#pragma once

#include <vector>

#include "puzzle/rules/Board.h"

class AreaOutline {
public:
    // Corner (x, y) is the top left one of cell (x, y).
    using Corners = std::vector<engine::Vec2i>;

    explicit AreaOutline(const Board& board) : mBoard(board) {}

    // A closed line around each separate area and each hole in one.
    std::vector<Corners> GetDifferentOperationAreas() const;

private:
    std::vector<engine::Vec2i> GetObstaclePos() const;
    bool HaveObstacleInPosition(engine::Vec2i cell) const;
    bool IsOpen(engine::Vec2i cell) const { return mBoard.Contains(cell) && !HaveObstacleInPosition(cell); }
    bool HavingAdjacentCard(engine::Vec2i cell, engine::Vec2i step) const { return IsOpen(cell + step); }
    void AddConnectingPointByCurCardPoint(engine::Vec2i cell, Corners& points) const;
    void AddFocusToConnectingPoint(Corners& points) const;
    void SearchOperationAreaFocus(engine::Vec2i obstacle, Corners& focus) const;
    bool SearchNextConnectingPoint(engine::Vec2i from, engine::Vec2i& next, Corners& points) const;
    bool IsConnectingLine(engine::Vec2i a, engine::Vec2i b) const;

    const Board& mBoard;
};
