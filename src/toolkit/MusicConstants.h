// The ducked volume of the music, and the paths of the common clips.
#pragma once

struct MusicConstants {
    // The music's volume while something else has the floor.
    static constexpr float BGM_OtherMusicOpen = 0.05f;
};

struct MusicResPathConstants {
    static constexpr const char* BUTTON1 = "Common/Res/Music/Button/Button1";
    static constexpr const char* BUTTON2 = "Common/Res/Music/Button/Button2";
    static constexpr const char* BUTTON3 = "Common/Res/Music/Button/Button3";
    static constexpr const char* LOGIN_BGM = "Common/Res/Music/Bgm/Hall";
};
