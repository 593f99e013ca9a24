// The game's configuration as a server would deliver it. Nothing delivers it yet, so readers must cope with
// its absence.
#pragma once

#include <string>
#include <vector>

struct VoLoginData {
    // 1 shows the button for that login: guest, WeChat, phone.
    int nIsOpenYouKe = 0;
    int nIsOpenWeiXin = 0;
    int nIsOpenShouJi = 0;
    int nStopservice = 1;
    std::string szStopmsg;
    std::string SzAndroidDownUrl;
    std::string SzIosDownUrl;
    std::string SzSAssetLoadPath;
    std::string SzInterfaceUrl;
    std::string szOfficialUrl;
};

struct VoGateWay {
    std::string LoginIp;
    std::string LoginPort;
};

struct VoGameConfig {
    VoLoginData gameConfig;
    std::vector<VoGateWay> clientGateWayList;
};

// One entry of the rotation through the gateways.
struct VoGateWayItem {
    std::string loginIp;
    std::string loginPort;
    // It was taken in the current rotation.
    bool IsUse = false;
};
