// The paths of the screens' templates.
#pragma once

struct UIViewResConstants {
    static constexpr auto BACKGROUND_VIEW_TEMPLATE_PATH =
        "Common/Res/Templates/UI/Global/View/BackgroundView";
    static constexpr auto TIPS_VIEW_TEMPLATE_PATH = "Common/Res/Templates/UI/Global/View/TipsView";
    static constexpr auto TIPSPANEL_VIEW_TEMPLATE_PATH = "Common/Res/Templates/UI/Global/View/TipPanelView";
    static constexpr auto CHRYSANTHEMUM_VIEW_TEMPLATE_PATH =
        "Common/Res/Templates/UI/Global/View/ChrysanthemumView";
    static constexpr auto MASK_VIEW_TEMPLATE_PATH = "Templates/DisuseTenplates/MaskView";
    static constexpr auto TWO_CONFIRMATION_TEMPLATE_PATH =
        "Common/Res/Templates/UI/Global/View/TwoConfirmationView";
    static constexpr auto LOGIN_VIEW_TEMPLATE_PATH = "Games/Login/Res/Login/Templates/UI/LoginView";
    static constexpr auto LG_IpSwitcher_Path = "Games/Login/Res/Login/Templates/UI/IpSwitcherView";
    static constexpr auto LG_PhoneLoginUI_Path = "Games/Login/Res/Login/Templates/UI/PhoneLoginUIView";
    static constexpr auto LOADING_TEMPLATE_PATH = "Loading/Templates/UI/LoadingView";
    static constexpr auto CommonBgUIView_TEMPLATE_PATH = "Loading/Templates/UI/Common_LoginBg";
};
