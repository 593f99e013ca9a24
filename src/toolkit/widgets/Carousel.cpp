/*
 * Runs the pages as a loop: StartTimer waits, MoveToIndex slides the strip, and the end of the
 * slide switches the buttons and starts the next wait. Page buttons and drags break into the loop,
 * stopping both the wait and the slide before they start a slide of their own. _nCurrentIndex
 * changes only when a slide completes, so until then it still names the page being left.
 */
#include "toolkit/widgets/Carousel.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "util/TimerCountHelper.h"

using namespace engine;

namespace {

// Shared by all carousels: stopping one stops the others' wait too.
constexpr std::string_view kTimerTag = "NextImage";

}  // namespace

void Carousel::Describe(Fields& fields) { fields("_fWaitTimer", _fWaitTimer); }

void Carousel::Created() {
    // Must come first, as the lines below read Content().
    SetContent(GetNode()->Find("Content"));
    _horizontalLayout = Content()->Get<LayoutGroup>();
    _listChilds = Content()->Children();
    // With pages 600 wide, a flick has to cover more than 90.
    if (!_listChilds.empty()) FMinIntervalX = _listChilds.back()->Size().x * FMinIntervalScale;

    for (const Ref<Node>& indicator : GetNode()->Find("BtnList")->Children()) {
        // The button's place in the list is its page number, and each callback keeps its own copy.
        const int page = static_cast<int>(_listBtns.size());
        _listBtns.push_back(indicator->Get<Button>());
        _listBtns.back()->onClick.Add(Guard(this, [this, page] { Turn(page, _fTimerInterval); }));
    }
    StartTimer();
}

void Carousel::StartTimer() {
    TimerCountHelper::In(kTimerTag, _fWaitTimer,
                         {this, [this] { MoveToIndex(_nCurrentIndex + 1, _fTimerInterval); }});
}

void Carousel::StopTimer() const {
    // A slide left running would start a new wait when it completes.
    Tween::KillAll(Content());
    TimerCountHelper::Cancel(kTimerTag);
}

void Carousel::Turn(int index, float seconds) {
    StopTimer();
    MoveToIndex(index, seconds);
}

void Carousel::MoveToIndex(int nIndex, float fTimer) {
    const int count = static_cast<int>(_listChilds.size());
    if (count == 0) return;
    // A remainder keeps its sign in C++: with three pages, -1 % 3 is -1, and adding 3 makes it
    // page 2. Index 3 gives page 0.
    const int page = (nIndex % count + count) % count;
    Tween::MoveX(Content(), GetTargetX(page), fTimer).OnComplete(Guard(this, [this, page] {
        // Off before on, so that a slide back to the current page leaves its button selected.
        // Every page needs a button, as at() throws for a missing one.
        ChangeState(_listBtns.at(_nCurrentIndex), false);
        _nCurrentIndex = page;
        ChangeState(_listBtns.at(page), true);
        StartTimer();
    }));
}

float Carousel::GetTargetX(int nIndex, bool isSpacing) const {
    // The layout centres the row, so the page in the middle stands at 0 and each other one so many pitches
    // away: with three pages, one pitch either side.
    const float pitch = (isSpacing ? _horizontalLayout->Spacing().x : 0) + _listChilds.at(nIndex)->Size().x;
    // Three pages 600 wide with a spacing of 20 stand at 620, 0 and -620.
    return (static_cast<float>(_listChilds.size() - 1) / 2 - static_cast<float>(nIndex)) * pitch;
}

int Carousel::GetMoveIndex() const {
    const float x = Content()->Position().x;
    // Halfway between two pages counts as the later one.
    int nearest = 0;
    for (int page = 1; page < static_cast<int>(_listChilds.size()); ++page) {
        if (std::abs(x - GetTargetX(page)) <= std::abs(x - GetTargetX(nearest))) nearest = page;
    }
    return nearest;
}

void Carousel::ChangeState(const Ref<Button>& btn, bool isOn) {
    btn->GetNode()->Find("None")->SetActive(!isOn);
    btn->GetNode()->Find("Select")->SetActive(isOn);
}

void Carousel::OnBeginDrag(const PointerEvent& event) {
    _fStartX = Content()->Position().x;
    // The distance from pointer to strip, kept during the drag so that the strip does not jump to
    // the pointer.
    _fOffsetX = _fStartX - GetNode()->ToLocal(event.position).x;
    _fStartTimer = Time::Real();
    // Otherwise a slide under way would pull the strip against the pointer.
    StopTimer();
}

void Carousel::OnDrag(const PointerEvent& event) {
    Content()->SetPosition({GetNode()->ToLocal(event.position).x + _fOffsetX, Content()->Position().y});
}

void Carousel::OnEndDrag(const PointerEvent&) {
    const float moved = Content()->Position().x - _fStartX;
    const bool isFlick = Time::Real() - _fStartTimer <= FMinIntervalTimer && std::abs(moved) > FMinIntervalX;
    // Moving the strip left leads to the next page. From page 0 at 620, a quick move of -120 goes
    // on to page 1, while a slow one returns to page 0, still the nearest at 500.
    MoveToIndex(isFlick ? _nCurrentIndex + (moved > 0 ? -1 : 1) : GetMoveIndex(), kQuickSlideSeconds);
}
