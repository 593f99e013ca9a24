// The hand, the arrow and the shadow tiles with which the guide and the idle hint show a move.
#pragma once

#include "game/play/GuideSteps.h"
#include "puzzle/play/PlayBoard.h"

class GuideGesture : public engine::Object {
public:
    GuideGesture(const engine::Ref<engine::Node>& root, const PlayBoard& board);

    // Each repeats until it is shut down.
    void NoviceGestureDrag(const GuideCardDt& step);
    void TapCells(engine::Vec2i origin, engine::Vec2i target);
    void TapButton(const engine::Node& button);
    void ShutdownGestureAnim();

    bool IsHandShown() const { return mGuidingGesture->IsActive(); }
    void ShowHand(bool shown) const { mGuidingGesture->SetActive(shown); }
    // Those of the dragged tile and of the tiles that it pushes, in that order.
    const CardList& Shadows() const { return mCardShadows; }
    void DestroyShadows();

private:
    void PlaceHand(engine::Vec2 position) const;
    void GuideCardsShadowMoving(const GuideCardDt& step);
    void SetArrowImgPos(const GuideCardDt& step) const;
    void GestureDragAnim(engine::Vec2 target, engine::Vec2 origin);
    void GestureClickAnim(engine::Vec2 target, engine::Vec2 origin);

    const PlayBoard& mBoard;
    engine::Ref<engine::Node> mGuidingGesture, mArrowDirImg;
    CardList mCardShadows;
};
