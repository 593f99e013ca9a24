// The pause pop-up: continue, restart, home, and the one volume of music and effects.
#pragma once

#include "engine/ui/Text.h"
#include "kernel/PopUIView.h"

class GamePauseUIView : public PopUIView {
public:
    using PopUIView::PopUIView;

    void OnControlInit() override;
    void OnShow(const Body* body) override;
    void OnHide(const Body* body) override;
    // The root goes with the scene.
    void OnRemove() override {}

    void ButtonAnim();

private:
    engine::Ref<engine::Text> chapterTxt;
    engine::Ref<engine::Node> regameBtn, backMenuBtn, closeBtn, mask;
};
