// Binds the modal mask to the notifications that the pop-ups send.
#pragma once

#include "kernel/DarvekUiViewMediator.h"
#include "toolkit/MaskUIView.h"

class MaskMediator : public DarvekUiViewMediator<MaskUIView> {
public:
    static constexpr auto NAME = "MaskMediator";

    MaskMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr);
};
