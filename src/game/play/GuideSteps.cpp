/*
 * Holds the guide's moves as fixed tables and derives the same kind of step from a hinted pair.
 * The rows are filled by position, with allayCard2 before allayCard1. The tables are static, so
 * the spans returned over them stay valid.
 */
#include "game/play/GuideSteps.h"

#include <cstdlib>

using enum DragDirection;

int GuideCardDt::GetGuideDragGridNum() const {
    // A drag Left from {3, 2} to {0, 2} differs by {-3, 0}, and the result is 3.
    const engine::Vec2i way = (movePos - cardPos) * CellStep(dragDir);
    return std::abs(way.x + way.y);
}

std::span<const GuideCardDt> GuideCardsOne() {
    static const GuideCardDt kSteps[] = {
        {Down, {0, 1}, 101, {0, 2}, {0, 3}, {0, 1}},
        {None, {1, 1}, 102, {2, 1}, {2, 1}, {1, 1}},
        {None, {1, 2}, 103, {3, 2}, {3, 2}, {1, 2}},
        {None, {1, 0}, 104, {1, 4}, {1, 4}, {1, 0}},
    };
    return kSteps;
}

std::span<const GuideCardDt> GuideCardsTwo() {
    static const GuideCardDt kSteps[] = {
        {Down, {0, 1}, 101, {0, 2}, {1, 2}, {0, 1}},
        {Right, {1, 1}, 102, {2, 1}, {2, 2}, {1, 1}},
        {Left, {3, 2}, 104, {0, 2}, {0, 3}, {3, 2}},
        {Up, {2, 3}, 103, {2, 0}, {0, 0}, {2, 3}},
    };
    return kSteps;
}

std::span<const GuideCardDt> GuideLevelCards() {
    static const GuideCardDt kSteps[] = {
        {Right, {0, 0}, 101, {1, 0}, {2, 0}, {3, 1}},
        {Down, {2, 0}, 104, {2, 1}, {2, 1}, {1, 2}},
        {Left, {2, 1}, 104, {1, 1}, {1, 1}, {0, 2}},
        {Down, {1, 0}, 101, {1, 3}, {1, 0}, {2, 3}},
    };
    return kSteps;
}

GuideCardDt GetGuideCardDtByTwoCards(const CardItemStructure& g1, const CardItemStructure& g2) {
    GuideCardDt step{g2.SimulateDirection, g1.Cell(), g1.value, {0, 0}, g2.Cell(), g1.Cell()};
    if (g1.MatrixX == g2.MatrixX || g1.MatrixY == g2.MatrixY) {
        if (g1.MatrixX == g2.MatrixX) {
            step.dragDir = g1.MatrixY <= g2.MatrixY ? Down : Up;
        } else {
            step.dragDir = g1.MatrixX <= g2.MatrixX ? Right : Left;
        }
        // Tiles in one line need only a nudge: {1, 1} and {4, 1} give Right and a target of {2,
        // 1}.
        step.movePos = g1.Cell() + CellStep(step.dragDir);
    } else if (IsHorizontal(step.dragDir)) {
        // A horizontal drag stays in g1's row and ends in g2's column: {0, 3} with {2, 1} gives
        // {2, 3}. A vertical one does the reverse.
        step.movePos = {g2.MatrixX, g1.MatrixY};
    } else if (IsVertical(step.dragDir)) {
        step.movePos = {g1.MatrixX, g2.MatrixY};
    }
    return step;
}
