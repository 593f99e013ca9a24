// The layers for effects behind the screens and in front of them.
#pragma once

#include <string>

#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekUiViewMediator.h"
#include "kernel/UIView.h"

class Canvas2View : public UIView {
public:
    using UIView::UIView;

    // The game has no such effects, so these do nothing.
    void ShowQSSZEffect() {}
    void ShowQNSZEffect() {}
    void CreateEffect(const std::string& /*effectResPath*/, const std::string& /*effectMusicResPath*/) {}
};

class Canvas2Mediator : public DarvekUiViewMediator<Canvas2View> {
public:
    static constexpr auto NAME = "Canvas2Mediator";

    Canvas2Mediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, UIViewDisplayNotificationConstants::SHOW_CANVAS2_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_CANVAS2_VIEW) {}
};

class Canvas4View : public UIView {
public:
    using UIView::UIView;
};
