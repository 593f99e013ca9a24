// The referee. After each elimination it decides between playing on, the next layer, a pass and a dead
// end; a level ends once, with its flag, its stored result and its pop-up.
#pragma once

#include <optional>

#include "game/play/IdleHint.h"
#include "game/play/OperationArea.h"
#include "puzzle/play/Puzzle.h"

class LevelEnd : public engine::Object {
public:
    enum class Failure { TimeIsUp, NoPairsLeft };

    LevelEnd(const engine::Ref<engine::Node>& root, Puzzle& puzzle, OperationArea& area, NoviceGuide& guide,
             LevelClock& clock, IdleHint& idleHint);

    void StartLevel();
    void CheckEnd();
    // Does nothing: a failed level cannot be revived.
    void ReLiveGame() const {}

    // Why the level failed, if it has.
    std::optional<Failure> FailedType() const { return mFailedType; }
    void ShowFailedFlagAnim() const;
    void HideFlags() const;
    void OpenFailedView() const;

private:
    const engine::Ref<engine::Node>& FailedFlag() const;
    void NextLayer();
    void DeadEnd();
    void OnTimeUp();
    void EndPlay();
    void Pass();
    void AnnouncePass(int64_t usedMilliseconds, int stars);
    void FailedAnim(Failure failure);

    Puzzle& mPuzzle;
    OperationArea& mArea;
    NoviceGuide& mGuide;
    LevelClock& mClock;
    IdleHint& mIdleHint;
    engine::Ref<engine::Node> noPairsLeftFlag, timeIsUpFlag;
    std::optional<Failure> mFailedType;
};
