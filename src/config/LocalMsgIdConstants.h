// The ids of local messages.
#pragma once

// Numbers the local messages from 10001 to 10004, each id used once.
struct LocalMsgIdConstants {
    static constexpr int SHOW_MSG_VIEW = 10001;
    static constexpr int HIDE_MSG_VIEW = 10002;
    static constexpr int BGM_VOLUMN_CHANGED = 10003;
    static constexpr int SOUND_EFFECT_VOLUMN_CHANGED = 10004;
};
