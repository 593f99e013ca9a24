// A banner of pages, three as a rule, that advances by itself, and can be flicked, dragged or sent to a page.
//
// Its child "Content" lays the pages out in a row. Its child "BtnList" has a button for each page, with
// the children "None" and "Select".
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

class Carousel : public engine::ScrollView {
public:
    // To the next page, and to the one before.
    void MoveToLeft() { Turn(_nCurrentIndex + 1, kQuickSlideSeconds); }
    void MoveToRight() { Turn(_nCurrentIndex - 1, kQuickSlideSeconds); }

    // The wait for the next slide. Stopping it also stops a slide that is under way.
    void StartTimer();
    void StopTimer() const;
    // The index wraps round. The wait starts anew when the slide ends.
    void MoveToIndex(int nIndex, float fTimer);
    // Where the strip stands for a page, with or without the gap between pages.
    float GetTargetX(int nIndex, bool isSpacing = true) const;
    // The page nearest to where the strip stands.
    int GetMoveIndex() const;
    static void ChangeState(const engine::Ref<engine::Button>& btn, bool isOn);

    // The strip follows the pointer past its ends, so that a flick there can wrap round.
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    // The wheel would leave it between two pages.
    void OnWheel(engine::Vec2) override {}
    void Describe(engine::Fields& fields) override;

protected:
    void Created() override;
    void Destroyed() override { StopTimer(); }

private:
    // Seconds of a slide that no drag caused.
    static constexpr float _fTimerInterval = 0.5f;
    static constexpr float kQuickSlideSeconds = 0.2f;
    // A flick lasts at most this many real seconds, and covers more than this share of a page.
    static constexpr float FMinIntervalTimer = 0.2f;
    static constexpr float FMinIntervalScale = 0.15f;

    void Turn(int index, float seconds);

    engine::Ref<engine::LayoutGroup> _horizontalLayout;
    std::vector<engine::Ref<engine::Node>> _listChilds;
    std::vector<engine::Ref<engine::Button>> _listBtns;
    // From the end of a slide to the next one that it makes by itself.
    float _fWaitTimer = 5;
    int _nCurrentIndex = 0;
    float _fOffsetX = 0;
    float _fStartX = 0;
    double _fStartTimer = 0;
    float FMinIntervalX = 0;
};
