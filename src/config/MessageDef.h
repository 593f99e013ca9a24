// The names of the events on `EventMsgMgr`.
#pragma once

struct MessageDef {
    static constexpr auto START_TIME_UPDATE = "START_TIME_UPDATE";
    static constexpr auto START_NEW_GAME = "START_NEW_GAME";
    static constexpr auto START_PLAY_REVIEW_GAME = "START_PLAY_REVIEW_GAME";
    static constexpr auto ADJUST_VOICE = "ADJUST_VOICE";
    static constexpr auto UPDATE_LEVELID = "UPDATE_LEVELID";
    static constexpr auto OPEN_TIP_TIMER = "OPEN_TIP_TIMER";
    static constexpr auto ClOSE_GUIDE_GUESTURE = "ClOSE_GUIDE_GUESTURE";
    static constexpr auto CHANGE_FAILED_FLAG = "CHANGE_FAILED_FLAG";
    static constexpr auto RESUME_NOVICE_GUIDE_TWO = "RESUME_NOVICE_GUIDE_FOUR";
    static constexpr auto INIT_NOVICE_REVIEWBTN = "INIT_NOVICE_REVIEWBTN";
    static constexpr auto UPDATE_MAXLEVEL_BTN = "UPDATE_MAXLEVEL_BTN";
    static constexpr auto PLAY_THREE_STAR_ANIM = "PLAY_THREE_STAR_ANIM";
    static constexpr auto OPEN_GUIDE_GUESTRUE = "OPEN_GUIDE_GUESTRUE";
    static constexpr auto REPORT_USER_REGISTER_EVENT = "REPORT_USER_REGISTER_EVENT";
    static constexpr auto REPORT_USER_LOGIN_EVENT = "REPORT_USER_LOGIN_EVENT";
    static constexpr auto CHECK_PERMISSION_EVENT = "CHECK_PERMISSION_EVENT";
};
