#include "toolkit/MaskMediator.h"

#include "config/UIViewDisplayNotificationConstants.h"

using Display = UIViewDisplayNotificationConstants;

MaskMediator::MaskMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr)
    : DarvekUiViewMediator(NAME, view, uiMgr, Display::SHOW_MASK_VIEW, Display::HIDE_MASK_VIEW) {}
