// The level-passed pop-up: the stars won, and the ways on to the next level or back to the hall.
#pragma once

#include <array>

#include "engine/ui/Text.h"
#include "game/ProgressRecords.h"
#include "kernel/PopUIView.h"

class AccountUIView : public PopUIView {
public:
    using PopUIView::PopUIView;

    void OnControlInit() override;
    // The body lists the time used, which is not shown, and the number of stars.
    void OnShow(const Body* body) override;
    void OnHide(const Body* body) override;

    void ButtonAnim();

private:
    struct Star {
        engine::Ref<engine::Node> earned, highlight, burst;
    };

    void PlayThreeStarAnim(const BoxedList& objs);
    // Lights that star, and then the ones after it.
    void StarAnim(int index);
    void RecoveryStar();
    void UpdateBtnInMaxLevel();
    // Moves the model on to the level after the current one in the table, passed or not.
    static void RefreshCustomsDt();

    void Leave();
    void OnNextClick();
    void OnExitClick();

    engine::Ref<engine::Node> nextGameBtn, backMenuBtn, mask;
    engine::Ref<engine::Text> levelIDTxt;
    // From left to right.
    std::array<Star, kMostStars> mStars;
    int starNum = 0;
};
