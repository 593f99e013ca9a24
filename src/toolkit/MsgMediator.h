// Carries the lines that workers post on the local message bus to the message log view.
#pragma once

#include "kernel/DarvekUiViewMediator.h"
#include "toolkit/MsgUIView.h"

class MsgMediator : public DarvekUiViewMediator<MsgUIView> {
public:
    static constexpr auto NAME = "MsgMediator";

    MsgMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr);

protected:
    void OnLocalRegister() override;
    void OnRemove0() override;

private:
    void ShowLine(int key, const Boxed& line);
    void HideLines();
};
