// The pattern to copy for a new screen: the screen, its mediator and the components of a scene of its own.
// Nothing registers these.
#pragma once

#include "kernel/DarvekUiViewMediator.h"
#include "kernel/PopUIView.h"

class TemplateView : public PopUIView {
public:
    using PopUIView::PopUIView;

    // Find the controls.
    void OnControlInit() override { PopUIView::OnControlInit(); }
    // Give them their first values.
    void OnValueInit0() override { PopUIView::OnValueInit0(); }
    // Attach their handlers.
    void OnRegControlEvent() override { PopUIView::OnRegControlEvent(); }
    // Read the body.
    void OnShow(const Body* body) override { PopUIView::OnShow(body); }
    void OnHide(const Body* body) override { PopUIView::OnHide(body); }
};

class TemplateMediator : public DarvekUiViewMediator<TemplateView> {
public:
    static constexpr auto NAME = "TemplateMediator";

    TemplateMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, "打开视图", "关闭视图") {}

protected:
    // Add handlers with `RegNotifyHandler`.
    void OnSendNetRegister() override {}
    void OnRecvNetRegister() override {}
    void OnLocalRegister() override {}
};

// These fill `Started` and `Tick` as they need.
class TemplateUIMgrBehaviour : public engine::Component {};
class TemplateContants : public engine::Component {};
class TemplateMoudle : public engine::Component {};
