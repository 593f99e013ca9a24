// The player's press on a tile, from the first movement to the release. The tile's line follows the
// pointer along one axis, as far as the free cells ahead allow.
#pragma once

#include <optional>

#include "engine/input/Handlers.h"
#include "puzzle/play/MoveCommit.h"

class TileInput : public engine::Object {
public:
    TileInput(PlayHost& host, PlayBoard& board, MoveHistory& history, Elimination& elimination,
              Grading& grading, MoveCommit& commit);

    // Lets the tiles of the board in play take the pointer.
    void RegisterCardEvent();
    // Ends an open press without a move.
    void CancelPress();

    // The middle of the line being dragged.
    std::optional<engine::Vec2> GetMoveListMiddlePos() const;
    // Not in use: finds where an effect over the line would go, and shows none.
    void AllaySpecialEffect() const { GetMoveListMiddlePos(); }
    // Not in use: a stripe across the board that follows the dragged tile.
    void MoveMaskHint();
    // Not in use: eliminates the two tiles selected last, if they are a pair.
    void ClickEndCheck();

private:
    // In the board's space.
    struct Press {
        engine::Vec2 mStartPosition{0, 0};
        bool isDraging = false;
        DragDirection mCurDargDir = DragDirection::None;
        engine::Vec2 mMovePos{0, 0};
        CardList mMovedList;
    };

    void OnBeginDrag(const CardPtr& card, const engine::PointerEvent& event);
    void OnDrag(const CardPtr& card, const engine::PointerEvent& event);
    void OnEndDrag(const CardPtr& card, const engine::PointerEvent& event);
    Press ClosePress();

    engine::Vec2 ToBoard(engine::Vec2 pointer) const { return mBoard.Container(0)->ToLocal(pointer); }
    engine::Vec2 GetMoveVector(engine::Vec2 offset, const CardPtr& card);
    void StartMove(const CardPtr& card);
    void CardObjectMove(CardList line, engine::Vec2 pos);
    void MovePairHint() const;
    void SetClickRecord(const CardPtr& card);

    PlayHost& mHost;
    PlayBoard& mBoard;
    MoveHistory& mHistory;
    Elimination& mElimination;
    Grading& mGrading;
    MoveCommit& mCommit;
    Press mPress;
    std::vector<engine::Ref<engine::Node>> mCardMaxkList;
};
