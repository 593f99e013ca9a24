/*
 * Copies the settings into the shared application data, chooses the game-configuration endpoints
 * by game type, and then adds the screen manager to the same node. The screen manager comes last,
 * so whatever it opens finds the data already filled. The analytics call stands apart from this
 * path, since nothing in OnInit makes it.
 */
#include "app/LoadingInitMgrBehaviour.h"

#include "app/LoadingUIMgrBehaviour.h"
#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "engine/io/Host.h"

void LoadingInitMgrBehaviour::StartAnalytics() {
    const std::string& key = Settings::Ins().services.analyticsKey;
    if (key.empty()) return;
    const std::string channel = "Android";
    engine::Host::Get().Call("StartAnalytics", {key, channel});
    engine::Host::Get().Call("SetAnalyticsLog", {false});
}

void LoadingInitMgrBehaviour::OnInit() {
    const Settings& settings = Settings::Ins();
    AppBaseDataVO& data = AppBaseDataVO::Ins();
    data.SKey = settings.interfaceServer.appKey;
    data.SSvrKey = settings.loginServer.frameKey;
    data.SecretKey = settings.interfaceServer.secretKey;
    data.SPublicKey = settings.interfaceServer.publicKey;
    data.SPassWords = settings.interfaceServer.replyKey;
    data.IsUpdate = settings.update.checkAssets;
    data.ResLoadType = settings.game.loadMode;
    data.IsOpenTestPanel = settings.debug.testPanel;
    data.IsOpenDebug = settings.debug.playButtons;
    // The debug type leaves one endpoint and an empty second name; each other type fills both from
    // the settings.
    if (settings.game.type == GameType::Debug) {
        data.SetDebugData();
    } else {
        data.SetRegularData();
    }
    InitUIMgr();
}

void LoadingInitMgrBehaviour::InitUIMgr() { GetNode()->GetOrAdd<LoadingUIMgrBehaviour>()->SetEnabled(true); }
