// Shows and hides the waiting spinner.
#pragma once

#include <functional>
#include <string>

#include "kernel/DarvekUiViewMediator.h"
#include "toolkit/ChrysanthemumUIView.h"

class ChrysanthemumMediator : public DarvekUiViewMediator<ChrysanthemumUIView> {
public:
    static constexpr auto NAME = "ChrysanthemumMediator";

    ChrysanthemumMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr);

    // The spinner appears after `delay` with `showMsg`, which is also the key by which CHRYSANHIDEMSG hides
    // it. `timeout` seconds later it runs `outAction`, hides and toasts `outMsg`. Dropped while another
    // request is in force.
    static void Show(const std::string& outMsg, const std::string& showMsg, float delay, float timeout,
                     std::function<void()> outAction = {});
    // A bare request, which the spinner ignores.
    static void Show();
    // Whatever the key.
    static void Hide();

protected:
    void OnLocalRegister() override;

private:
    void HideByKey(const Body* body);
};
