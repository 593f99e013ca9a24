// The transparent sheet that follows the top pop-up around the scene and stops the pointer behind it.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "kernel/UIView.h"

class MaskUIView : public UIView {
public:
    MaskUIView(int viewId, engine::Ref<engine::Node> viewRoot, engine::Ref<UIMgrBehaviour> behaviour);

    void OnControlInit() override;
    void OnShowBefore() override;
    // The body's value is the root of the pop-up to go behind.
    void OnShow(const Body* body) override;
    // With a body, it blocks until that body's time is over.
    void OnHide(const Body* body) override;
    bool IsRepeat() const override { return true; }

private:
    void MoveBehind(const engine::Ref<engine::Node>& popUp) const;
    engine::Tween FadeOut(const Body& body) const;

    // Where it rests while hidden.
    engine::Ref<engine::Node> _trParent;
    engine::Ref<engine::Image> mMask;
};
