/*
 * Holds the application data that start-up fills: saved login values with the settings as
 * fallback, the game-configuration addresses, and a guest's random avatar. The endpoints stay
 * empty until one of the two Set methods is called.
 */
#include "config/AppBaseDataVO.h"

#include "config/PrefsKeyConstants.h"
#include "config/Settings.h"
#include "engine/Random.h"
#include "util/PlayerPrefsHelper.h"

namespace {

std::string GameConfigAt(const std::string& origin) { return UrlAt(origin, "/api/gameConfig"); }

}  // namespace

AppBaseDataVO::AppBaseDataVO()
    : OpenId(PlayerPrefsHelper::GetString(PrefsKeyConstants::OPEN_ID)),
      LoginIp(PlayerPrefsHelper::GetString(PrefsKeyConstants::LOGIN_IP, Settings::Ins().loginServer.address)),
      LoginPort(PlayerPrefsHelper::GetInt(PrefsKeyConstants::LOGIN_PORT, Settings::Ins().loginServer.port)) {}

void AppBaseDataVO::SetDebugData() {
    SRealmName1 = GameConfigAt(Settings::Ins().gameConfig.debugOrigin);
    // Drops a second address that an earlier SetRegularData may have left.
    SRealmName2.clear();
}

void AppBaseDataVO::SetRegularData() {
    SRealmName1 = GameConfigAt(Settings::Ins().gameConfig.firstOrigin);
    SRealmName2 = GameConfigAt(Settings::Ins().gameConfig.secondOrigin);
}

std::string AppBaseDataVO::RandomYouKeHeadUrl(int& sex) {
    constexpr int kHeadsPerSex = 8;
    engine::Random& random = engine::Random::Shared();
    sex = random.Range(1, 3);
    // Range leaves out its upper bound, so sex is 1 or 2. Sex 1 draws from 100001 to 100008, and
    // sex 2 from 200001 to 200008.
    const int first = sex == 1 ? 100001 : 200001;
    return "Games/Hall/Res/Hall/Picture/LocalHead/" +
           std::to_string(random.Range(first, first + kHeadsPerSex));
}
