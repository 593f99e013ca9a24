// Shows toasts: `TipsMediator::Show("text")`, from anywhere.
#pragma once

#include <string>

#include "kernel/DarvekUiViewMediator.h"
#include "toolkit/TipsUIView.h"

class TipsMediator : public DarvekUiViewMediator<TipsUIView> {
public:
    static constexpr auto NAME = "TipsMediator";

    TipsMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr);

    static void Show(const std::string& msg);

protected:
    void OnLocalRegister() override;

private:
    void ShowNotice(const Body* body);
};
