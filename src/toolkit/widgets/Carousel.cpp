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
constexpr int kFirstPage = 0, kMiddlePage = 1, kLastPage = 2;

}  // namespace

void Carousel::Describe(Fields& fields) { fields("_fWaitTimer", _fWaitTimer); }

void Carousel::Created() {
    SetContent(GetNode()->Find("Content"));
    _horizontalLayout = Content()->Get<LayoutGroup>();
    _listChilds = Content()->Children();
    FMinIntervalX = _listChilds.at(kLastPage)->Size().x * FMinIntervalScale;

    for (const Ref<Node>& indicator : GetNode()->Find("BtnList")->Children()) {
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
    Tween::KillAll(Content());
    TimerCountHelper::Cancel(kTimerTag);
}

void Carousel::Turn(int index, float seconds) {
    StopTimer();
    MoveToIndex(index, seconds);
}

void Carousel::MoveToIndex(int nIndex, float fTimer) {
    const int count = static_cast<int>(_listChilds.size());
    const int page = (nIndex % count + count) % count;
    Tween::MoveX(Content(), GetTargetX(page), fTimer).OnComplete(Guard(this, [this, page] {
        ChangeState(_listBtns.at(_nCurrentIndex), false);
        _nCurrentIndex = page;
        ChangeState(_listBtns.at(page), true);
        StartTimer();
    }));
}

float Carousel::GetTargetX(int nIndex, bool isSpacing) const {
    if (nIndex != kFirstPage && nIndex != kLastPage) return 0;
    const float pitch = (isSpacing ? _horizontalLayout->Spacing().x : 0) + _listChilds[nIndex]->Size().x;
    return nIndex == kFirstPage ? pitch : -pitch;
}

int Carousel::GetMoveIndex() const {
    const float x = Content()->Position().x;
    if (x > GetTargetX(kFirstPage) / 2) return kFirstPage;
    return x > GetTargetX(kLastPage) / 2 ? kMiddlePage : kLastPage;
}

void Carousel::ChangeState(const Ref<Button>& btn, bool isOn) {
    btn->GetNode()->Find("None")->SetActive(!isOn);
    btn->GetNode()->Find("Select")->SetActive(isOn);
}

void Carousel::OnBeginDrag(const PointerEvent& event) {
    _fStartX = Content()->Position().x;
    _fOffsetX = _fStartX - GetNode()->ToLocal(event.position).x;
    _fStartTimer = Time::Real();
    StopTimer();
}

void Carousel::OnDrag(const PointerEvent& event) {
    Content()->SetPosition({GetNode()->ToLocal(event.position).x + _fOffsetX, Content()->Position().y});
}

void Carousel::OnEndDrag(const PointerEvent&) {
    const float moved = Content()->Position().x - _fStartX;
    const bool isFlick = Time::Real() - _fStartTimer <= FMinIntervalTimer && std::abs(moved) > FMinIntervalX;
    MoveToIndex(isFlick ? _nCurrentIndex + (moved > 0 ? -1 : 1) : GetMoveIndex(), kQuickSlideSeconds);
}
