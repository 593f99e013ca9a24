// The guide's scripts, and a step that describes any hinted move.
#pragma once

#include <span>

#include "puzzle/rules/Moves.h"

// One step. Cells are (column, row).
struct GuideCardDt {
    // None for a tap.
    DragDirection dragDir = DragDirection::None;
    // The tile to press, and its face.
    engine::Vec2i cardPos{0, 0};
    int cardValue = 0;
    // Where the hand drags it.
    engine::Vec2i movePos{0, 0};
    // The pair that is tinted.
    engine::Vec2i allayCard2{0, 0};
    engine::Vec2i allayCard1{0, 0};

    // How many cells the drag is long.
    int GetGuideDragGridNum() const;
    Drag AsDrag() const { return {cardPos, dragDir, GetGuideDragGridNum()}; }
};

// The click guide, the first drag tutorial and the guide level. The guide's boards are laid out for them.
std::span<const GuideCardDt> GuideCardsOne();
std::span<const GuideCardDt> GuideCardsTwo();
std::span<const GuideCardDt> GuideLevelCards();

// The move that pairs g1 with g2, as the hint search left them.
GuideCardDt GetGuideCardDtByTwoCards(const CardItemStructure& g1, const CardItemStructure& g2);
