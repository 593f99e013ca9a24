// The application's configuration and login data. It is filled at start-up and never saved. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/InfoRecords.h"
#include "config/Modes.h"
#include "config/VoGameConfig.h"
#include "util/Boxed.h"
#include "util/Singleton.h"

class AppBaseDataVO : public Singleton<AppBaseDataVO> {
public:
    // Reads the preferences "OPEN_ID", "LOGIN_IP" and "LOGIN_PORT", over the settings' login server.
    AppBaseDataVO();

    // Each picks the game-configuration endpoints.
    void SetDebugData();
    void SetRegularData();
    // Draws a guest's sex, 1 or 2, and answers the path of an avatar that suits it.
    static std::string RandomYouKeHeadUrl(int& sex);

    void AddDic(SvrType type, Boxed obj) { _dicSvrList[type] = std::move(obj); }
    void ClearDic() { _dicSvrList.clear(); }

    bool IsOpenTestPanel = false;
    bool IsOpenDebug = false;
    bool IsUpdate = false;
    ::ResLoadType ResLoadType = ::ResLoadType::AssetBundle;
    int NChannelCode = 0;

    // Secrets: never stored and never logged.
    std::string SKey;
    std::string SecretKey;
    // The TCP workers read this one, so it must not change while they run.
    std::string SSvrKey;
    std::string SPublicKey;
    std::string SPassWords;

    std::string SRealmName1, SRealmName2;
    std::optional<::VoGameConfig> VoGameConfig;
    std::vector<VoGateWayItem> VoGateLists;
    std::map<SvrType, Boxed> _dicSvrList;
    // The device's public address.
    std::string RealIp;

    int64_t NUserId = 0;
    std::string SPassWord;
    std::string OpenId;
    std::string Nickname = "Nickname";
    std::string HeadImgUrl;
    std::string Unionid;
    Sex sex = Sex::None;

    std::string LoginIp;
    int LoginPort = 0;
    std::string HallIp;
    int HallPort = 0;
    std::string BattleIp;
    int BattlePort = 0;
    std::string ThirdPartyAuthToken, HallSvrAuthToken, BattleSvrAuthToken;
    std::string RechargeTips, ServiceTips;

    EnvContext CurrentEnvContext = EnvContext::none;
    Qv::Kernal::NetType CurrentNetType = Qv::Kernal::NetType::none;
    MsgTypeClient2Server NetMsgTypeC2S = MsgTypeClient2Server::Ptotobuf;
    bool HallNetControl = false;
    bool BattleNetControl = false;
};
