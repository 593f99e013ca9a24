// The ids under which screens are registered.
#pragma once

struct UIViewIDConstants {
    static constexpr int SPLASH_VIEW = 1001;
    static constexpr int BACKGROUND_VIEW = 1002;
    static constexpr int SETTING_VIEW = 1015;
    static constexpr int GAME_MAIN_VIEW = 1016;
    static constexpr int GAME_HALL_VIEW = 1017;
    static constexpr int GAME_CHAPTER_OPTION = 1018;
    static constexpr int GAME_ACCOUNT_VIEW = 1019;
    static constexpr int SELECT_CHAPTER = 1020;
    static constexpr int GAME_PAUSE_VIEW = 1021;
    static constexpr int ACCOUNT_FAILED_VIEW = 1022;
    static constexpr int TIPS_VIEW = 1023;
    static constexpr int PRIVACY_AGREEMENT_VIEW = 1024;
    static constexpr int PRIVACY_DECLARATION_VIEW = 1025;
    static constexpr int TIPSPANEL_VIEW = 1040;
    static constexpr int CHRYSANTHEMUM_VIEW = 1041;
    static constexpr int MASK_VIEW = 1042;
    static constexpr int TWO_CONFIRMATION_VIEW = 1043;
    static constexpr int MSG_VIEW = 1044;
    static constexpr int TOLOADSCHEDULE_VIEW = 1045;
    static constexpr int PLINKORA_VIEW = 1046;
    static constexpr int LOGIN_VIEW = 2001;
    static constexpr int CommonBgUIView = 90000;
    static constexpr int LOADING_VIEW = 90001;
};
