/*
 * Leads a new player through scripts of moves and tells the input code which tile and direction
 * the present step accepts. The stage is worked out from the stored record and the current level,
 * and guideCardIndex is the place in that stage's script. EnterNoviceGuideLevel must run before
 * the board is built and ScheduleFirstStep after it; from then on EnterNoviceGuideCheckEnd moves
 * one step ahead, and the step is shown once the board has resolved. When the script runs out,
 * EndScript writes the record, which changes the stage, and then raises an event for the next
 * level or for the usual end check. The second stage waits for a button before it does so.
 */
#include "game/play/NoviceGuide.h"

#include "engine/tween/Tween.h"
#include "game/GameModel.h"
#include "game/UsageReport.h"
#include "game/play/FlagAnimation.h"
#include "puzzle/rules/CardHelp.h"
#include "toolkit/DarvekDisplayExtensions.h"
#include "toolkit/MusicMgr.h"

using namespace engine;

namespace {

constexpr float kFirstStepDelay = 1, kClickGuideEndDelay = 1, kGuideLevelEndDelay = 0.5f;
// The step from which a stage shows its second piece of advice.
constexpr int kSecondAdviceStep = 2;
// The guide level's last move makes a second pair, of the tiles in these cells.
constexpr Vec2i kSecondPair[] = {{2, 4}, {1, 1}};
constexpr int kStartingStock = 30;
constexpr float kTimeTipBob = 10, kTimeTipSeconds = 0.2f;

bool isDragGuideCard(const CardItemStructure& card, const GuideCardDt& step) {
    // Both are compared, since the same face lies on other cells too.
    return card.value == step.cardValue && card.Cell() == step.cardPos;
}

bool CanBePlayed(const GuideCardDt& step, Board board) {
    // The order counts: the cell must be on the board and hold a tile before that tile is looked
    // at. The move is then played out on the board passed by value, for which the caller hands in
    // a Snapshot.
    return board.Contains(step.cardPos) && board[step.cardPos] &&
           isDragGuideCard(*board[step.cardPos], step) && PlayDrag(board, step.AsDrag());
}

}  // namespace

NoviceGuide::NoviceGuide(const Ref<Node>& root, PlayBoard& board, const PropBar& propBar,
                         GuideGesture& gesture)
    : mBoard(board),
      mPropBar(propBar),
      mGesture(gesture),
      noviceGuideUI(root->Keyed("noviceGuideUI")),
      overGuide(root->Keyed("overGuide")),
      timeTip(root->Keyed("timeTip")),
      errorflagImg(root->Keyed("errorFlag")),
      mTimeTipRest(timeTip->Position()) {
    ReloadRecord();
    DarvekDisplayExtensions::AddClickListener(overGuide, Bind(this, &NoviceGuide::OnLetsPlayClick));
}

// Worked out afresh on each call, so a change to the record or the current level changes the
// script at once. A player with the first flag set stays in GuideTwo until both the second flag
// and the tutorial-over flag are set; after that the stage depends on whether the current level is
// the guide level.
NoviceGuide::Stage NoviceGuide::CurrentStage() const {
    if (!noviceGuideRecord.noviceGuideNumberOne) return Stage::ClickGuide;
    if (!noviceGuideRecord.noviceGuideNumberTwo || !IsTutorialOver()) return Stage::GuideTwo;
    const bool onGuideLevel = GameModel::Ins().CurLevelID() == noviceGuideRecord.guideLevelID;
    return onGuideLevel && !noviceGuideRecord.isPassGuideLevelID ? Stage::GuideLevel : Stage::Over;
}

std::span<const GuideCardDt> NoviceGuide::Script() const {
    switch (CurrentStage()) {
        case Stage::ClickGuide: return GuideCardsOne();
        case Stage::GuideTwo: return GuideCardsTwo();
        case Stage::GuideLevel: return GuideLevelCards();
        default: return {};
    }
}

// The index may equal the script's size, which means that the last move is done. The script is
// empty when the stage is Over, so the result is then null for any index from 0 up.
const GuideCardDt* NoviceGuide::CurrentStep() const {
    return guideCardIndex < std::ssize(Script()) ? &Script()[guideCardIndex] : nullptr;
}

void NoviceGuide::RefillStocks() const {
    GameModel::Ins().SetHintCount(kStartingStock);
    GameModel::Ins().SetBackOutCount(kStartingStock);
    // A restart from the pause pop-up has drawn the old stocks already.
    mPropBar.UpdatePropUI();
}

void NoviceGuide::ReloadRecord() { noviceGuideRecord = GameModel::Ins().GetNoviceGuideRecord(); }

void NoviceGuide::EnterNoviceGuideLevel() {
    // Set before the advice and the first step are chosen, so that a level entered again starts
    // its script from the top.
    guideCardIndex = 0;
    HidePanels();
    ShowAdvice(0);
    switch (CurrentStage()) {
        case Stage::ClickGuide:
            GameModel::Ins().SetCurLevel({kGuideChapter, 1});
            noviceGuideUI->Find("noviceGuideOne")->SetActive(true);
            break;
        case Stage::GuideTwo:
            GameModel::Ins().SetCurLevel({kGuideChapter, 2});
            noviceGuideUI->Find("noviceGuideTwo")->SetActive(true);
            ReportUsage("Enter Novice Guide level - 0", 2, 21);
            break;
        // No level is set here: the stage holds just because the current level already is the
        // guide level.
        case Stage::GuideLevel:
            noviceGuideUI->Find("noviceGuideLevelID")->SetActive(true);
            ReportUsage("Enter Novice Guide level - 4", 2, 23);
            break;
        case Stage::Over: break;
    }
}

void NoviceGuide::ScheduleFirstStep() {
    if (!IsActive()) return;
    // A quick player has moved by then, and that move's end has played the next step.
    const auto play = [this] {
        if (guideCardIndex == 0 && !mBoard.IsResolving()) PlayGuidingGestureAnim();
    };
    mBoard.Later(kFirstStepDelay, play, "PlayGuidingGestureAnim");
}

void NoviceGuide::EnterNoviceGuideCheckEnd() {
    mGesture.ShutdownGestureAnim();
    // A wave after the last move finds the stage's end under way already.
    if (!CurrentStep()) return;
    ++guideCardIndex;
    // Several waves may ask for this before the board has resolved. Each carries the index it set,
    // and a call whose index has been overtaken does nothing, so one gesture is played and not
    // several.
    mBoard.WhenResolved([this, index = guideCardIndex] {
        if (index == guideCardIndex) PlayGuidingGestureAnim();
    });
}

void NoviceGuide::ReturnToStep(int movesMade) {
    if (!IsActive()) return;
    mGesture.ShutdownGestureAnim();
    // The script has one step for each move, so the number of moves still standing is the index:
    // after an undo back to one move, the second step is shown again.
    guideCardIndex = movesMade;
    PlayGuidingGestureAnim();
}

void NoviceGuide::PlayGuidingGestureAnim() {
    const GuideCardDt* step = CurrentStep();
    // Should a prop have spoilt the scripted move, the stage ends rather than wait for it for ever.
    if (step && (CurrentStage() == Stage::ClickGuide || CanBePlayed(*step, Snapshot(mBoard.Cards())))) {
        PlayStep(*step);
    } else {
        EndScript();
    }
}

void NoviceGuide::PlayStep(const GuideCardDt& step) {
    ShowAdvice(guideCardIndex);
    NoviceHintCard(step.allayCard1);
    NoviceHintCard(step.allayCard2);
    if (CurrentStage() == Stage::ClickGuide) return mGesture.TapCells(step.allayCard1, step.allayCard2);

    mGesture.NoviceGestureDrag(step);
    if (CurrentStage() != Stage::GuideLevel) return;
    // Here it is the tile being pushed that pairs; only in the last move does the dragged one too.
    const bool isLastMove = &step == &Script().back();
    CardLook::ShowGlow(*mGesture.Shadows().front(), isLastMove);
    CardLook::ShowGlow(*mGesture.Shadows().back(), true);
    if (isLastMove) {
        for (Vec2i cell : kSecondPair) NoviceHintCard(cell);
    }
}

void NoviceGuide::NoviceHintCard(Vec2i cell) const {
    // A scripted cell that lies outside the board is passed over.
    if (mBoard.Cards().Contains(cell)) mBoard.Look().HintCardAnim(mBoard.Cards()[cell]);
}

// Steps 0 and 1 show the first text, later steps the second. The call also puts guide2 and the
// time tip away, which OfferToPlay may have left showing.
void NoviceGuide::ShowAdvice(int stepIndex) const {
    for (const char* panel : {"noviceGuideTwo/guide1", "noviceGuideLevelID"}) {
        noviceGuideUI->Find(panel)->Find("Text1")->SetActive(stepIndex < kSecondAdviceStep);
        noviceGuideUI->Find(panel)->Find("Text2")->SetActive(stepIndex >= kSecondAdviceStep);
    }
    noviceGuideUI->Find("noviceGuideTwo/guide1")->SetActive(true);
    noviceGuideUI->Find("noviceGuideTwo/guide2")->SetActive(false);
    Tween::KillAll(timeTip);
    timeTip->SetActive(false);
}

void NoviceGuide::EndScript() {
    // Puts the index past the last step, so CurrentStep is null during the delays below and the
    // tile checks refuse input. It has to happen while the stage is unchanged, since Script
    // depends on it.
    guideCardIndex = static_cast<int>(Script().size());
    const auto endClickGuide = [this] {
        // The guide's own copy and the model's are both set before the event, so whoever builds
        // the next level finds the stage already at GuideTwo.
        noviceGuideRecord.noviceGuideNumberOne = true;
        GameModel::Ins().SetNoviceGuideRecord("One", true);
        onLevelWanted.Raise();
    };
    const auto endGuideLevel = [this] {
        ReportUsage("Finish Novice Guide level - 4", 2, 25);
        // This makes the stage Over, so that the listener of onScriptEnded finds the guide
        // inactive.
        noviceGuideRecord.isPassGuideLevelID = true;
        GameModel::Ins().SetNoviceGuideRecord("Level", true);
        onScriptEnded.Raise();
    };
    switch (CurrentStage()) {
        case Stage::ClickGuide:
            return mBoard.Later(kClickGuideEndDelay, endClickGuide, "EnternoviceGuideTwo");
        case Stage::GuideTwo: return OfferToPlay();
        case Stage::GuideLevel:
            return mBoard.Later(kGuideLevelEndDelay, endGuideLevel, "EnternoviceNextLevel");
        case Stage::Over: return;
    }
}

void NoviceGuide::OfferToPlay() {
    // What a spoilt script has left would lie over the panel and its button.
    if (!CardHelp::IsAllClear(mBoard.Cards())) mBoard.ClearCardDesktop();
    noviceGuideUI->Find("noviceGuideTwo")->SetActive(true);
    noviceGuideUI->Find("noviceGuideTwo/guide1")->SetActive(false);
    noviceGuideUI->Find("noviceGuideTwo/guide2")->SetActive(true);
    // The bob may have been cut off halfway, so it is stopped and the tip is put back at its rest
    // before a new bob starts.
    Tween::KillAll(timeTip);
    timeTip->SetActive(true);
    timeTip->SetPosition(mTimeTipRest);
    TimeTipAnim();
    mGesture.TapButton(*overGuide);
}

// Starts itself again on completion and so bobs without end until KillAll is called on timeTip, as
// HidePanels and ShowAdvice do.
void NoviceGuide::TimeTipAnim() {
    Tween::MoveY(timeTip, mTimeTipRest.y - kTimeTipBob, kTimeTipSeconds)
        .Then(Tween::MoveY(timeTip, mTimeTipRest.y, kTimeTipSeconds))
        .OnComplete(Bind(this, &NoviceGuide::TimeTipAnim));
}

void NoviceGuide::OnLetsPlayClick() {
    MusicMgr::Ins().PlayVoice("Sound/Button");
    ReportUsage("click let's play Btn ", 2, 22);
    GameModel& model = GameModel::Ins();
    // Both flags are needed: with either of them unset, CurrentStage would still say GuideTwo.
    noviceGuideRecord.noviceGuideNumberTwo = noviceGuideRecord.isOverNoviceGuideLevel = true;
    model.SetNoviceGuideRecord("Two", true);
    model.SetNoviceGuideRecord("Over", true);
    RefillStocks();
    // DealProps takes these counts off the row's, so at zero the first level can deal its full
    // number of props.
    model.SetCurGetPropOneNum(0);
    model.SetCurGetPropTwoNum(0);
    // The level is set before the event, because the listener builds whatever level is current.
    model.SetCurLevel({1, 1});
    onLevelWanted.Raise();
}

void NoviceGuide::HidePanels() const {
    Tween::KillAll(timeTip);
    HideFlag(errorflagImg);
    for (const Ref<Node>& panel : noviceGuideUI->Children()) panel->SetActive(false);
}

void NoviceGuide::ShowLastGuide() const {
    HidePanels();
    noviceGuideUI->Find("noviceGuideLast")->SetActive(!noviceGuideRecord.noviceGuideNumberLast);
}

// In the drag stages just one tile can be picked up: the one with the step's face on the step's
// cell. After the last step the answer is no for every tile.
bool NoviceGuide::IsNoviceGuideDragValue(const CardItemStructure& card) const {
    const GuideCardDt* step = CurrentStep();
    return step && CurrentStage() != Stage::ClickGuide && isDragGuideCard(card, *step);
}

bool NoviceGuide::IsNoviceGuideDragDir(Vec2 offset) const {
    const GuideCardDt* step = CurrentStep();
    const DragDirection direction = CardHelp::GetVectorDirection(offset);
    // Only the axis is compared: a step that drags left also accepts a drag to the right, but not
    // one up or down.
    return step && (IsHorizontal(direction) ? IsHorizontal(step->dragDir) : IsVertical(step->dragDir));
}

bool NoviceGuide::IsNoviceGuideClickValue(const CardItemStructure& card) const {
    const GuideCardDt* step = CurrentStep();
    const bool takesTaps =
        CurrentStage() == Stage::ClickGuide || (CurrentStage() == Stage::GuideTwo && guideCardIndex == 0);
    // The face alone decides, so both tiles of the pair can be tapped. GuideTwo takes taps in its
    // first step, where ShowTapError can answer them.
    return step && takesTaps && card.value == step->cardValue;
}

void NoviceGuide::ShowTapError() {
    // Past this line the stage is GuideTwo at its first step, which is what lets CurrentStep be
    // dereferenced below.
    if (CurrentStage() != Stage::GuideTwo || guideCardIndex != 0) return;
    Tween::Shake(mBoard.Container(0), 1, {.vibrato = 180, .randomness = 360, .snapping = true});
    mBoard.activity.isVibrateProtect = true;
    mGesture.ShowHand(false);

    const GuideCardDt& step = *CurrentStep();
    // The mark is placed halfway between the step's tile and the cell it moves to.
    errorflagImg->SetPosition((mBoard.Centres()[step.cardPos] + mBoard.Centres()[step.movePos]) / 2.0f);
    const auto goOn = [this] {
        HideFlag(errorflagImg);
        mBoard.activity.isVibrateProtect = false;
        // The failed tap counts as the first step: the index goes from 0 to 1, and the next
        // gesture follows once the board has resolved. The protection is lifted before that, when
        // the mark has faded.
        EnterNoviceGuideCheckEnd();
    };
    PopFlag(errorflagImg).Then(Tween::Fade(errorflagImg, 0.0f, 0.3f)).TiedTo(mBoard.Life()).OnComplete(goOn);
}

void NoviceGuide::OpenGuideGuestrue() const {
    if (!IsTutorialOver()) mGesture.ShowHand(true);
}

void NoviceGuide::ResumeNoviceGuide() const {
    // The pop-up may close in any stage, but the stocks are filled again just in GuideTwo.
    if (IsActive()) ShowAdvice(0);
    if (CurrentStage() == Stage::GuideTwo) RefillStocks();
}

void NoviceGuide::CloseGuideGuestrue() {
    noviceGuideRecord.noviceGuideNumberLast = true;
    noviceGuideUI->Find("noviceGuideLast")->SetActive(false);
}
