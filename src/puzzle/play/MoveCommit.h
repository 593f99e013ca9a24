// What follows when a dragged line is let go: it slides back, or it lands and sets off its chain waves.
#pragma once

#include "puzzle/play/Elimination.h"
#include "puzzle/play/Grading.h"

// In the debug panel's single-tile mode, only the dragged tile's own pairs let a move stand.
enum class GameMode { SingleTile = 1, Lines };

class MoveCommit {
public:
    MoveCommit(PlayBoard& board, MoveHistory& history, Elimination& elimination, Grading& grading);

    // The line, dragged tile first, is still in its cells and is held `movePos` away from them.
    void MoveEnd(const CardList& line, engine::Vec2 movePos);
    static void SlideBack(const CardList& line);

    GameMode mGameMode = GameMode::Lines;

private:
    bool MakesPair(const CardList& line, engine::Vec2 movePos, const CardPtr& target) const;
    void Snap(const CardList& line, engine::Vec2i shift);
    void Land(const CardList& line);
    void AutoAllayOnTime(float time, size_t index, const std::vector<ReviewCards>& waves);
    void AutoAllayCardsByReviewCardDt(const ReviewCards& wave);

    PlayBoard& mBoard;
    MoveHistory& mHistory;
    Elimination& mElimination;
    Grading& mGrading;
};
