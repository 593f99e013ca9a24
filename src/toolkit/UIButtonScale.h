// A control's press feedback: scales it while it is pressed or hovered. Works while the game is paused.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class UIButtonScale : public engine::Component, public engine::PointerHandler, public engine::FocusHandler {
public:
    // Its own node, unless set before it starts.
    engine::Ref<engine::Node> tweenTarget;
    engine::Ease ease = engine::Ease::QuadInOut;
    // Factors of the rest scale.
    engine::Vec2 hover{1, 1};
    engine::Vec2 pressed{0.9f, 0.9f};
    float duration = 0.2f;

    bool isPressed() const { return mStarted && tweenTarget && mIsPressed; }
    bool isOver() const { return mStarted && tweenTarget && mIsOver; }
    void SetSrcScale(engine::Vec2 scale) { mScale = scale; }

    void OnPointerEnter(const engine::PointerEvent&) override { Hover(true); }
    void OnPointerExit(const engine::PointerEvent&) override { Hover(false); }
    void OnPointerDown(const engine::PointerEvent&) override { Press(true); }
    void OnPointerUp(const engine::PointerEvent&) override { Press(false); }
    void OnSelect() override { Hover(false); }
    void OnDeselect() override { Hover(false); }
    void Describe(engine::Fields& fields) override;

protected:
    void Started() override;
    void Disabled() override;

private:
    void Hover(bool over);
    void Press(bool down);
    void ScaleBy(engine::Vec2 factors);

    engine::Tween mTweener;
    engine::Vec2 mScale{0, 0};
    bool mStarted = false;
    bool mIsPressed = false;
    bool mIsOver = false;
    bool mHasTweened = false;
};
