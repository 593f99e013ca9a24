// The names of notifications and events that neither open screens nor belong to the network.
#pragma once

// Names notifications by fixed strings that equal their constants' own names, so they stay the
// same when entries are added or moved, unlike the counted names of CommEventID. Sender and
// listener should both use the constant, because the odd spellings are part of the values. Each
// constant is a plain character pointer, so comparing two with == compares addresses and not text.
struct LocalNotificationConstants {
    static constexpr auto InterActSendHandle = "InterActSendHandle";
    static constexpr auto InterActReceaverHandle = "InterActReceaverHandle";
    static constexpr auto WordsResHandle = "WordsResHandle";
    static constexpr auto FaceResHandle = "FaceResHandle";
    static constexpr auto REFRESHGOLDEVENT = "REFRESHGOLDEVENT";
    static constexpr auto NoticeMsgHandle = "NoticeMsgHandle";
    static constexpr auto LOGINGSUCCESS = "LOGINGSUCCESS";
    static constexpr auto CHRYSANHIDEMSG = "CHRYSANHIDEMSG";
    static constexpr auto REFRESHALLPLAYERINFO = "REFRESHALLPLAYERINFO";
    static constexpr auto NewMailData_Return = "NewMailData_Return";
    static constexpr auto NewTurntableNumReturn = "NewTurntableNumReturn";
    static constexpr auto NewTurntableRed = "NewTurntableRed";
    static constexpr auto BackToGame = "BackToGame";
    static constexpr auto BankerListReturn = "BankerListReturn";
    static constexpr auto GAME_EXIT_ONCLICK_Event = "GAME_EXIT_ONCLICK_Event";
    static constexpr auto GAME_HELP_ONCLICK_Event = "GAME_HELP_ONCLICK_Event";
    // The spelling "Readt" is in the string too, so correcting it in one place alone would part a
    // sender from its listeners.
    static constexpr auto Show_Readt_ChangeTable_Event = "Show_Readt_ChangeTable_Event";
    static constexpr auto HideActionPanel = "HideActionPanel";
    static constexpr auto OnScelectionPhotoPath = "OnScelectionPhotoPath";
    static constexpr auto PayGetParaHandle = "PayGetParaHandle";
    static constexpr auto IsExperienceScreening = "IsExperienceScreening";
    static constexpr auto UpdateGameAssets = "UpdateGameAssets";
    static constexpr auto StartNextGame = "StartNextGame";
    // Differs from the next name by a single letter, REQ against RES, and the two are separate
    // notifications.
    static constexpr auto REQ_WX_LOGIN = "REQ_WX_LOGIN";
    static constexpr auto RES_WX_LOGIN = "RES_WX_LOGIN";
    static constexpr auto UPDATE_BACKGROUND = "UPDATE_BACKGROUND";
};
