/*
 * Sends a member's click to its group, which compares it with the current member and tells both to
 * change their look. Control runs from On to Selected and back to Notify on the members. The
 * group's Created fills in Group, so it must have run before a member is clicked.
 */
#include "toolkit/widgets/BtnGroupEffectBehaviour.h"

#include "engine/scene/Fields.h"
#include "toolkit/EventListener.h"
#include "toolkit/MusicMgr.h"

using namespace engine;

void BtnGroupEffectBehaviour::Created() {
    for (const auto& member : GetNode()->GetAllBelow<BtnGroupSelectedEffectBehaviour>()) member->Group = this;
}

void BtnGroupEffectBehaviour::Selected(const Ref<BtnGroupSelectedEffectBehaviour>& member) {
    if (member == mCurrent) return;
    // The first selection has no earlier member to reset, and plays no sound here.
    if (!mCurrent) {
        mCurrent = member;
        return member->Notify(true);
    }
    // Asked before anything changes, so a refusal leaves the current member selected and only
    // plays the other sound.
    if (!member->CanNotify()) return MusicMgr::Ins().PlayButtonSoundEffect2();

    mCurrent->Notify(false);
    // Set before the member is notified, so that a SelectedNotify callback that selects the same
    // member again returns at the first check.
    mCurrent = member;
    member->Notify(true);
    MusicMgr::Ins().PlayButtonSoundEffect1();
}

void BtnGroupSelectedEffectBehaviour::Describe(Fields& fields) {
    fields("m_Id", m_Id);
    fields("m_Selected", m_Selected);
    fields("m_Unselected", m_Unselected);
    fields("m_Text", m_Text);
    fields("m_SelectedOutline", m_SelectedOutline);
    fields("m_SelectedShadow", m_SelectedShadow);
    fields("m_UnselectedOutline", m_UnselectedOutline);
    fields("m_UnselectedShadow", m_UnselectedShadow);
    fields("m_OpenOutline", m_OpenOutline);
    fields("m_OpenShadow", m_OpenShadow);
}

void BtnGroupSelectedEffectBehaviour::Created() {
    // Both must be there before UnselectedEffect gives them their first colours. Where a switch is
    // off, the reference stays empty and Show leaves that part of the label alone.
    if (m_Text && m_OpenOutline) mTextOutline = m_Text->GetNode()->GetOrAdd<TextOutline>();
    if (m_Text && m_OpenShadow) mTextShadow = m_Text->GetNode()->GetOrAdd<TextShadow>();
    EventListener::Get(GetNode())->OnVoidClickEvent = Bind(this, &BtnGroupSelectedEffectBehaviour::On);
    UnselectedEffect();
}

void BtnGroupSelectedEffectBehaviour::On() { Group->Selected(this); }

void BtnGroupSelectedEffectBehaviour::Notify(bool selected) {
    if (!CanNotify()) return;
    if (!selected) return UnselectedEffect();
    // The look changes first, so the callback finds the member already shown as selected.
    SelectedEffect();
    if (SelectedNotify) SelectedNotify(m_Id);
}

void BtnGroupSelectedEffectBehaviour::Show(const std::shared_ptr<Sprite>& sprite, Color outline,
                                           Color shadow) const {
    GetNode()->Get<Image>()->SetSprite(sprite);
    if (mTextOutline) mTextOutline->SetColor(outline);
    if (mTextShadow) mTextShadow->SetColor(shadow);
}
