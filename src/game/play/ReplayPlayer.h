// Plays a failed attempt again, move by move, from the first board of the layer on which it failed.
#pragma once

#include "game/play/LevelEnd.h"

class ReplayPlayer : public engine::Object {
public:
    ReplayPlayer(const engine::Ref<engine::Node>& root, Puzzle& puzzle, LevelEnd& levelEnd);

    void StartPlayReviewGame();
    // Ends the replay, if there is one, and brings the play screen's own controls back.
    void Stop();

private:
    void SetPlaying(bool playing) const;
    void OnPauseClick();
    void OnCloseClick();
    void ShowPaused() const;

    void PlayReviewGameOnTime(size_t firstStep, float delay);
    void ReviewPlayerOperation(size_t firstStep);
    void ReviewClickCard(const ReviewLayoutDt& record);
    void ReviewDragCard(const MoveHistory::Step& step);
    bool SlideLine(const ReviewCards& moved);
    void ReviewAllayAnimation(const std::string& name, float time, const ReviewCards& pairs);

    Puzzle& mPuzzle;
    LevelEnd& mLevelEnd;
    engine::Ref<engine::Node> closeReviewGameBtn, reviewPause, mMoreButton, timeBar;
    // The pending step, which the pause button holds.
    TimerCountHelper::Handle reviewHandle;
};
