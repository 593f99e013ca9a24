// Opens and closes the privacy declaration.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekUiViewMediator.h"
#include "platform/consent/DeclarationUIView.h"

// Adds to the base only the type of the view, a name and the two notifications.
class DeclarationMediator : public DarvekUiViewMediator<DeclarationUIView> {
public:
    static constexpr auto NAME = "DeclarationMediator";

    // NAME can be passed to the base constructor because it is static and needs no finished
    // object.
    DeclarationMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, UIViewDisplayNotificationConstants::SHOW_DECLARATION_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_DECLARATION_VIEW) {}
};
