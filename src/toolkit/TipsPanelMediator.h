// Opens the confirm dialog.
#pragma once

#include <functional>
#include <string>

#include "kernel/DarvekUiViewMediator.h"
#include "toolkit/TipsPanelUIView.h"

class TipsPanelMediator : public DarvekUiViewMediator<TipsPanelUIView> {
public:
    static constexpr auto NAME = "TipsPanelMediator";

    TipsPanelMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr);

    // Without a cancel action there is no cancel button. Dropped while the dialog is open, and in a scene
    // that has none.
    static void Show(const std::string& msg, std::function<void()> configListener,
                     std::function<void()> cancelListener = {});
};
