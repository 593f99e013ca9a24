// All that the puzzle sees of the game around it. The play screen implements it.
#pragma once

#include "puzzle/rules/CardItemStructure.h"

enum class Prop { Hint, Undo, Reset };

class PlayHost {
public:
    virtual ~PlayHost() = default;

    // The player's props, and how many of them were collected on this level.
    virtual int Stock(Prop prop) const = 0;
    virtual void ChangeStock(Prop prop, int by) = 0;
    virtual void ChangeCollected(Prop prop, int by) = 0;
    virtual void ReportUse(Prop prop) = 0;

    // The guide lets only one tile be pressed, and only along one axis.
    virtual bool AllowsPress(const CardItemStructure& card) const = 0;
    virtual bool AllowsDrag(engine::Vec2 offset) const = 0;

    // The idle hint.
    virtual bool IsTiping() const = 0;
    virtual void RestartRecordTipTime() = 0;
    virtual void CloseTipAnim() = 0;

    virtual void OnPressAccepted() = 0;
    // Two tapped tiles that are no pair.
    virtual void OnTapMismatch() = 0;
    // For every pair, as it leaves the board.
    virtual void OnPairEliminated() = 0;
    // After the last of the pairs that vanished together. Never in a replay.
    virtual void OnStepFinished() = 0;
    // An undo or a reset has put the tiles in other places.
    virtual void OnBoardRearranged() = 0;
};
