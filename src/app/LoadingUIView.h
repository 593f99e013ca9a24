// The screens of the scene "Loading": the scenery, and the loading screen, which moves on to "Login".
#pragma once

#include "kernel/DarvekUiViewMediator.h"

class CommonBgUIView : public UIView {
public:
    using UIView::UIView;
};

class LoadingUIView : public UIView {
public:
    using UIView::UIView;

    void OnControlInit() override;
    void OnStart() override;
};

class LoadingMediator : public DarvekUiViewMediator<LoadingUIView> {
public:
    static constexpr auto NAME = "LoadingMediator";

    LoadingMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr);

protected:
    void OnLocalRegister() override;
};
