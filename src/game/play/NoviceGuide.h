// Teaches the drag in scripted steps, and lets the player make no other move meanwhile.
#pragma once

#include "engine/Event.h"
#include "game/ProgressRecords.h"
#include "game/play/GuideGesture.h"
#include "puzzle/play/PropBar.h"

class NoviceGuide : public engine::Object {
public:
    // No stored record leads to the click guide.
    enum class Stage { ClickGuide, GuideTwo, GuideLevel, Over };

    NoviceGuide(const engine::Ref<engine::Node>& root, PlayBoard& board, const PropBar& propBar,
                GuideGesture& gesture);

    // The stage asks for the current level to be built.
    engine::Event<> onLevelWanted;
    // The guide level's script has ended, and play goes on as on any level.
    engine::Event<> onScriptEnded;

    Stage CurrentStage() const;
    bool IsActive() const { return CurrentStage() != Stage::Over; }
    // The guide level may still lie ahead.
    bool IsTutorialOver() const { return noviceGuideRecord.isOverNoviceGuideLevel; }
    // Null outside a stage and after its last move.
    const GuideCardDt* CurrentStep() const;
    void ReloadRecord();

    // Before a level is built. The tutorial's stages put their own level in its place.
    void EnterNoviceGuideLevel();
    // Once the level's board is there.
    void ScheduleFirstStep();
    void EnterNoviceGuideCheckEnd();
    // Finds its place again after an undo or a reset.
    void ReturnToStep(int movesMade);
    void HidePanels() const;
    // Points at the replay after a failure, until the player has tried it.
    void ShowLastGuide() const;

    bool IsNoviceGuideDragValue(const CardItemStructure& card) const;
    bool IsNoviceGuideDragDir(engine::Vec2 offset) const;
    bool IsNoviceGuideClickValue(const CardItemStructure& card) const;
    void ShowTapError();

    // The pop-ups' events.
    void OpenGuideGuestrue() const;
    void ResumeNoviceGuide() const;
    void CloseGuideGuestrue();

private:
    std::span<const GuideCardDt> Script() const;
    void PlayGuidingGestureAnim();
    void PlayStep(const GuideCardDt& step);
    void NoviceHintCard(engine::Vec2i cell) const;
    void ShowAdvice(int stepIndex) const;
    void EndScript();
    void OfferToPlay();
    void TimeTipAnim();
    void OnLetsPlayClick();
    // The hint's and the undo's, as a new player has them.
    void RefillStocks() const;

    PlayBoard& mBoard;
    const PropBar& mPropBar;
    GuideGesture& mGesture;
    engine::Ref<engine::Node> noviceGuideUI, overGuide, timeTip, errorflagImg;
    engine::Vec2 mTimeTipRest;
    NoviceGuideRecord noviceGuideRecord;
    int guideCardIndex = 0;
};
