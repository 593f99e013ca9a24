// A screen that scales in and out, and keeps the modal mask right behind the top pop-up. Without a body it
// takes the default time; a body that was made only for its value has no duration, so it appears at once.
#pragma once

#include "engine/tween/Tween.h"
#include "kernel/OSUIView.h"
#include "kernel/PopUIMgr.h"

class PopUIView : public OSUIView {
public:
    using OSUIView::OSUIView;

    // The stack that all pop-ups share.
    static Qv::Kernal::PopUIMgr& PopUiMgr();

    void OnShowBefore() override;
    void OnShow(const Body* body) override;
    // The root stays active until the animation ends.
    void OnHide(const Body* body) override;

protected:
    // The tweens must target the root, so that each stops the other.
    virtual engine::Tween OnShowAnimation(const Body& body);
    virtual void OnShowFinish() {}
    virtual engine::Tween OnHideAnimation(const Body& body);
};
