// A group of radio buttons, and its members, whose sprite and label show which one is selected.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BtnGroupSelectedEffectBehaviour;

// Takes in the active members below its node when it is created. None is selected at first.
class BtnGroupEffectBehaviour : public engine::Component {
public:
    void Selected(const engine::Ref<BtnGroupSelectedEffectBehaviour>& member);

protected:
    void Created() override;

private:
    engine::Ref<BtnGroupSelectedEffectBehaviour> mCurrent;
};

class BtnGroupSelectedEffectBehaviour : public engine::Component {
public:
    engine::Ref<BtnGroupEffectBehaviour> Group;
    // Asked only while SelectedNotify is set too.
    std::function<bool(int id)> CanSelectedNotify;
    std::function<void(int id)> SelectedNotify;

    // Asks the group to select it, as a click does.
    void On();
    int GetId() const { return m_Id; }
    void SetId(int id) { m_Id = id; }

    bool CanNotify() const { return !SelectedNotify || !CanSelectedNotify || CanSelectedNotify(m_Id); }
    void Notify(bool selected);
    void SelectedEffect() const { Show(m_Selected, m_SelectedOutline, m_SelectedShadow); }
    void UnselectedEffect() const { Show(m_Unselected, m_UnselectedOutline, m_UnselectedShadow); }

    void Describe(engine::Fields& fields) override;

protected:
    void Created() override;

private:
    void Show(const std::shared_ptr<engine::Sprite>& sprite, engine::Color outline,
              engine::Color shadow) const;

    int m_Id = 0;
    std::shared_ptr<engine::Sprite> m_Selected, m_Unselected;
    engine::Ref<engine::Text> m_Text;
    engine::Color m_SelectedOutline, m_SelectedShadow, m_UnselectedOutline, m_UnselectedShadow;
    // Whether the label's outline and shadow follow the selection.
    bool m_OpenOutline = false, m_OpenShadow = false;
    engine::Ref<engine::TextOutline> mTextOutline;
    engine::Ref<engine::TextShadow> mTextShadow;
};
