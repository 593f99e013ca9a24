#include "toolkit/UIButtonScale.h"

#include "engine/scene/Fields.h"

using namespace engine;

void UIButtonScale::Describe(Fields& fields) {
    fields("tweenTarget", tweenTarget);
    DescribeEase(fields, "ease", ease);
    fields("hover", hover);
    fields("pressed", pressed);
    fields("duration", duration);
}

void UIButtonScale::Started() {
    if (std::exchange(mStarted, true)) return;
    if (!tweenTarget) tweenTarget = GetNode();
    // A control that waits at no size to pop in rests at full size.
    mScale = tweenTarget->Scale() == Vec2(0) ? Vec2(1) : tweenTarget->Scale();
}

void UIButtonScale::Disabled() {
    mIsPressed = mIsOver = false;
    if (!mHasTweened || !tweenTarget) return;
    mTweener.Kill();
    tweenTarget->SetScale(mScale);
}

void UIButtonScale::Hover(bool over) {
    if (!IsRunning()) return;
    mIsOver = over;
    ScaleBy(over ? hover : Vec2(1));
}

void UIButtonScale::Press(bool down) {
    if (!IsRunning()) return;
    mIsPressed = down;
    ScaleBy(down ? pressed : mIsOver ? hover : Vec2(1));
}

void UIButtonScale::ScaleBy(Vec2 factors) {
    Started();
    // A press tween left running would outlast the reset in Disabled, and leave the control small.
    mTweener.Kill();
    mTweener = Tween::Scale(tweenTarget, mScale * factors, duration).With(ease).InRealTime();
    mHasTweened = true;
}
