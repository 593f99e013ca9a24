// The preference keys of the login and the account. Some are only reserved.
#pragma once

struct PrefsKeyConstants {
    static constexpr auto LOGIN_IP = "LOGIN_IP";
    static constexpr auto LOGIN_PORT = "LOGIN_PORT";
    static constexpr auto OPEN_ID = "OPEN_ID";
    static constexpr auto OPEN_VERIFICATION = "OPEN_VERIFICATION";
    static constexpr auto TOURIST_ACCOUNT = "TOURIST_ACCOUNT";
    static constexpr auto OPEN_PASS = "OPEN_PASS";
    static constexpr auto NICKNMAE = "NICKNMAE";
    static constexpr auto HEAD_IMG_URL = "HEAD_IMG_URL";
    static constexpr auto UID = "UID";
    static constexpr auto AGREEMENT_KEY = "AGREEMENT_KEY";
    static constexpr auto BGM_KEY = "BGM_KEY";
    static constexpr auto SOUND_EFFECT_KEY = "SOUND_EFFECT_KEY";
    static constexpr auto LANGUAGE_KEY = "LANGUAGE_KEY";
    static constexpr auto PUBLIC_EMAILS_KEY = "PUBLIC_EMAILS_KEY";
    static constexpr auto Last_Music_KEY = "Last_Music_KEY";
    static constexpr auto Last_Sound_KEY = "Last_Sound_KEY";
    static constexpr auto Sound_Switch_KEY = "Sound_Switch_KEY";
    static constexpr auto Music_Switch_KEY = "Music_Switch_KEY";
    static constexpr auto ThirlPartWeiXinDate = "ThirlPartWeiXinDate";
    static constexpr auto LocalChatDate = "LocalChatDate";
};
