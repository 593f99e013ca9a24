#include "toolkit/TipBehaviour.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "resources/SimpleResMgr.h"

using namespace engine;

namespace {

constexpr float kPadding = 50;
constexpr float kStartY = 100, kStartAlpha = 0.3f;
constexpr float kRise = 30, kRiseSeconds = 0.2f;
constexpr float kHoldSeconds = 0.8f;
constexpr float kLeaveRise = 60, kLeaveSeconds = 0.3f;
constexpr float kFadeDelay = 0.1f, kFadeSeconds = 0.4f;
constexpr float kFirstSlotY = 205, kSlotSeconds = 0.1f;

}  // namespace

Ref<TipBehaviour> TipBehaviour::CreateTipBehaviour(const Ref<Node>& parent) {
    return SimpleResMgr::Ins().Instantiation<TipBehaviour>("Templates/DisuseTenplates/tip", parent);
}

void TipBehaviour::Describe(Fields& fields) {
    fields("m_Root", m_Root);
    fields("m_CanvasGroup", m_CanvasGroup);
    fields("m_Text", m_Text);
}

void TipBehaviour::SetValue(const std::string& text, Finish finish) {
    Tween::KillAll(m_Root);
    Tween::KillAll(m_CanvasGroup);
    GetNode()->SetActive(true);
    m_Root->SetPosition({0, kStartY});
    m_CanvasGroup->SetAlpha(kStartAlpha);
    m_Text->SetText(text);
    FitToText();

    mRise = Tween::MoveY(m_Root, kStartY + kRise, kRiseSeconds);
    Tween::Fade(m_CanvasGroup, 1, kRiseSeconds)
        .Then(Tween::Pause(m_Root.Get(), kHoldSeconds))
        .OnComplete(Guard(this, [this, finish = std::move(finish)] { Leave(finish); }));
}

void TipBehaviour::FitToText() const {
    const float width = m_Text->PreferredWidth() + kPadding;
    m_Root->SetSize({width, m_Root->Size().y});
    // A sentence too long for the screen is shown smaller, not cut off at both ends.
    m_Root->SetScale(std::min(1.0f, Screen::Get().Size().x / width));
}

void TipBehaviour::Leave(const Finish& finish) {
    Tween::MoveY(m_Root, m_Root->Position().y + kLeaveRise, kLeaveSeconds);
    Tween::Fade(m_CanvasGroup, 0, kFadeSeconds).After(kFadeDelay).OnComplete(Guard(this, [this, finish] {
        finish(this);
        GetNode()->SetActive(false);
    }));
}

void TipBehaviour::MoveToIndex(int index) {
    // The rise outlasts the move to the slot, and would pull the toast back behind the newer one.
    mRise.Kill();
    Tween::MoveY(m_Root, m_Root->Size().y * static_cast<float>(index) + kFirstSlotY, kSlotSeconds);
}
