/*
 * Fills in the hooks of the screen manager for three shared views, tying a view with its template
 * and canvas, and a mediator, to the same id. It also gives out the service addresses from the
 * settings, and starts the music and, where allowed, the user's data.
 */
#include "app/GlobalUIMgrBehaviour.h"

#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "config/UIViewIDConstants.h"
#include "config/UIViewResConstants.h"
#include "engine/Time.h"
#include "engine/io/Url.h"
#include "game/GameModel.h"
#include "kernel/DarvekFacade.h"
#include "net/http/AppInfo.h"
#include "net/tcp/NetConnectProxy.h"
#include "toolkit/ChrysanthemumMediator.h"
#include "toolkit/MaskMediator.h"
#include "toolkit/MusicMgr.h"
#include "toolkit/TipsMediator.h"

using Ids = UIViewIDConstants;

// Sets the scale outright, so coming back gives 1 whatever the scale was before hiding.
void GlobalUIMgrBehaviour::OnHideGame(bool isGameShown) { engine::Time::SetScale(isGameShown ? 1 : 0); }

const std::string& GlobalUIMgrBehaviour::AddressEchoUrl() { return Settings::Ins().services.addressEchoUrl; }

std::string GlobalUIMgrBehaviour::GeolocationUrl(std::string_view ip) {
    const std::string& service = Settings::Ins().services.geolocationUrl;
    // An empty setting stays empty instead of becoming a bare query, so a caller can still tell
    // that there is no service. As "?ip=" is always appended, the configured address must not
    // carry a query of its own.
    return service.empty() ? service : service + "?ip=" + engine::PercentEncode(ip);
}

void GlobalUIMgrBehaviour::OnInit() { AppBaseDataVO::Ins().CurrentEnvContext = EnvContext::SPLASH; }

void GlobalUIMgrBehaviour::RegProxys() { RegProxy<NetConnectProxy>(); }

// The records count only for a screen that is built with `RegUIViewAsyn`.
void GlobalUIMgrBehaviour::RegAysnMediators() {
    RegMediatorAsyn<ChrysanthemumMediator>(Ids::CHRYSANTHEMUM_VIEW);
    RegMediatorAsyn<TipsMediator>(Ids::TIPS_VIEW);
}

void GlobalUIMgrBehaviour::InitUIViews() {
    // The mask goes on Canvas3, while the toasts and the spinner share Canvas4.
    RegUIView<MaskUIView>(Ids::MASK_VIEW, UIViewResConstants::MASK_VIEW_TEMPLATE_PATH, Canvas3());
    RegUIView<TipsUIView>(Ids::TIPS_VIEW, "Templates/DisuseTenplates/TipsView", Canvas4());
    RegUIView<ChrysanthemumUIView>(Ids::CHRYSANTHEMUM_VIEW, "Templates/DisuseTenplates/ChrysanthemumView",
                                   Canvas4());
}

void GlobalUIMgrBehaviour::RegMediators() {
    // Each id here must match one given to RegUIView, since the id is all that links a mediator to
    // its view.
    RegMediator<MaskMediator>(Ids::MASK_VIEW);
    RegMediator<TipsMediator>(Ids::TIPS_VIEW);
    RegMediator<ChrysanthemumMediator>(Ids::CHRYSANTHEMUM_VIEW);
}

void GlobalUIMgrBehaviour::InitFinish() {
    DarvekFacade::Ins().SendNotification(UIViewDisplayNotificationConstants::SHOW_BACKGROUND_VIEW,
                                         Body::Empty());
}

void GlobalUIMgrBehaviour::OnStart() {
    MusicMgr::Ins().PlayGameBgm();
    Vorn::AppInfo::InitMac();
    // User data is set up here only once the privacy agreement has been declared; until then this
    // start leaves it alone.
    if (GameModel::Ins().PrivacyAgreementDeclared()) GameModel::Ins().InitUserData();
}
