/*
 * Shows a move by looping tweens on a single hand node, joined for a drag by an arrow and by
 * shadow copies of the tiles that would move. The public methods that show a move place the hand,
 * which kills its earlier tweens, and then start an animation that calls itself again on
 * completion. The loop lasts until the hand's tweens are killed, by a shutdown or by the next
 * placement.
 */
#include "game/play/GuideGesture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/Tween.h"
#include "puzzle/rules/CardMoveHelp.h"
#include "resources/SimpleResMgr.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.2f, kDragSeconds = 0.7f;

void CardsShadowMovingAnim(const CardItemStructure& shadow, Vec2 slide) {
    const Ref<Node> object = shadow.CardObj();
    PlayBoard::Settle(shadow);
    object->SetActive(true);
    // Keeps time with the hand in GestureDragAnim: a wait of 0.2 seconds while it presses, then a
    // slide of 0.7. The shadow then hides while the hand lets go and travels back, and shows again
    // with the next round.
    Tween::Move(object, shadow.originalPosition + slide, kDragSeconds)
        .After(kPressSeconds)
        .OnComplete([object] { object->SetActive(false); });
}

Tween Tap(const Ref<Node>& hand) {
    return Tween::Scale(hand, kPressedScale, kPressSeconds).Then(Tween::Scale(hand, 1.0f, kPressSeconds));
}

}  // namespace

GuideGesture::GuideGesture(const Ref<Node>& root, const PlayBoard& board)
    : mBoard(board), mGuidingGesture(root->Keyed("guidingGesture")), mArrowDirImg(root->Keyed("arrowDir")) {}

void GuideGesture::NoviceGestureDrag(const GuideCardDt& step) {
    const Vec2 origin = mBoard.Centres()[step.cardPos];
    GuideCardsShadowMoving(step);
    SetArrowImgPos(step);
    // Comes after the shadows are made, since they share the hand's parent and PlaceHand brings
    // the hand in front of them.
    PlaceHand(origin);
    // The hand hangs to the right of its finger. It is turned over where it would hide the pair there.
    if (std::max(step.allayCard1.x, step.allayCard2.x) > step.movePos.x && IsVertical(step.dragDir)) {
        mGuidingGesture->SetAngles({0, 180, 0});
    }
    GestureDragAnim(mBoard.Centres()[step.movePos], origin);
}

void GuideGesture::TapCells(Vec2i origin, Vec2i target) {
    PlaceHand(mBoard.Centres()[origin]);
    GestureClickAnim(mBoard.Centres()[target], mBoard.Centres()[origin]);
}

void GuideGesture::TapButton(const Node& button) {
    // Beside the caption, which the hand would hide.
    const Vec2 spot = mGuidingGesture->Parent()->ToLocal(button.ToWorld({button.Size().x / 3, 0}));
    PlaceHand(spot);
    // With the same spot for both ends, the moves between the taps go nowhere and act as pauses.
    GestureClickAnim(spot, spot);
}

void GuideGesture::ShutdownGestureAnim() {
    Tween::KillAll(mGuidingGesture);
    ShowHand(false);
    mArrowDirImg->SetActive(false);
    DestroyShadows();
}

void GuideGesture::DestroyShadows() {
    // The list is emptied before the first node is destroyed, so it never holds a shadow whose
    // node is gone.
    for (const CardPtr& shadow : std::exchange(mCardShadows, {})) shadow->CardObj()->Destroy();
}

void GuideGesture::PlaceHand(Vec2 position) const {
    Tween::KillAll(mGuidingGesture);
    mGuidingGesture->SetPosition(position);
    mGuidingGesture->SetScale(1);
    mGuidingGesture->SetRotation(0);
    mGuidingGesture->MoveToFront();
    ShowHand(true);
}

void GuideGesture::GuideCardsShadowMoving(const GuideCardDt& step) {
    DestroyShadows();
    for (const CardPtr& card :
         CardMoveHelp::GetPushedLine(*mBoard.Cards()[step.cardPos], step.dragDir, mBoard.Cards())) {
        if (!card->canAllay) continue;
        const auto shadow = std::make_shared<CardItemStructure>(card->Detached());
        shadow->SetCardObj(SimpleResMgr::Ins().Instantiation("Templates/CardItem/CardShadowModel",
                                                             mGuidingGesture->Parent()));
        shadow->CardObj()->SetSize(mBoard.CellSize());
        mBoard.Look().ShowFace(*shadow);
        CardLook::ShowPropMark(*shadow, shadow->propType);
        // True for the first shadow only, since the list is still empty until the push below.
        CardLook::ShowGlow(*shadow, mCardShadows.empty());
        mCardShadows.push_back(shadow);
    }
}

void GuideGesture::SetArrowImgPos(const GuideCardDt& step) const {
    const Vec2 from = mBoard.Centres()[step.cardPos], way = mBoard.Centres()[step.movePos] - from;
    // The angle is turned from radians into degrees. A way of {0, 80} gives 90 degrees, a length
    // of 80 and a centre 40 from the tile; the arrow's thickness stays as it was.
    mArrowDirImg->SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
    mArrowDirImg->SetSize({Length(way), mArrowDirImg->Size().y});
    mArrowDirImg->SetPosition(from + way / 2.0f);
    mArrowDirImg->MoveToFront();
    mArrowDirImg->SetActive(true);
}

void GuideGesture::GestureDragAnim(Vec2 target, Vec2 origin) {
    // The list is read anew each round, so once DestroyShadows has run the hand goes on alone. All
    // shadows slide by the same offset and so keep their distances.
    for (const CardPtr& shadow : mCardShadows) CardsShadowMovingAnim(*shadow, target - origin);
    Tween::Scale(mGuidingGesture, kPressedScale, kPressSeconds)
        .Then(Tween::Move(mGuidingGesture, target, kDragSeconds))
        .Then(Tween::Scale(mGuidingGesture, 1.0f, kPressSeconds))
        .Then(Tween::Move(mGuidingGesture, origin, 0.5f))
        .OnComplete(Guard(this, [=, this] { GestureDragAnim(target, origin); }));
}

void GuideGesture::GestureClickAnim(Vec2 target, Vec2 origin) {
    Tap(mGuidingGesture)
        .Then(Tween::Move(mGuidingGesture, target, 0.5f))
        .Then(Tap(mGuidingGesture))
        .Then(Tween::Move(mGuidingGesture, origin, 0.7f))
        .OnComplete(Guard(this, [=, this] { GestureClickAnim(target, origin); }));
}
