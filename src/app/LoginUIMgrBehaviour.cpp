#include "app/LoginUIMgrBehaviour.h"

#include "config/AppBaseDataVO.h"
#include "config/AppMarqueeQueueVO.h"
#include "config/AppPlayerDataVO.h"
#include "config/ResTagConstants.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "config/UIViewIDConstants.h"
#include "game/GameModel.h"
#include "game/menus/AccountFailedMediator.h"
#include "game/menus/AccountMediator.h"
#include "game/menus/ChapterOptionMediator.h"
#include "game/menus/GameHallMediator.h"
#include "game/menus/GamePauseMediator.h"
#include "game/play/GameMainMediator.h"
#include "kernel/DarvekFacade.h"
#include "platform/consent/DeclarationMediator.h"
#include "platform/consent/PrivacyAgreementMediator.h"
#include "resources/DepthResMgr.h"
#include "toolkit/TipsPanelMediator.h"

using Ids = UIViewIDConstants;
using Notifications = UIViewDisplayNotificationConstants;

void LoginModule::ShowModule() {
    if (!ShowUserAgreementWind()) DarvekFacade::Ins().SendNotification(Notifications::SHOW_GAMEHALL_VIEW);
}

void LoginModule::HideModule() { DarvekFacade::Ins().SendNotification(Notifications::HIDE_GAMEHALL_VIEW); }

bool LoginModule::ShowUserAgreementWind() {
    if (GameModel::Ins().PrivacyAgreementDeclared()) return false;
    DarvekFacade::Ins().SendNotification(Notifications::SHOW_DECLARATION_VIEW);
    return true;
}

void LoginUIMgrBehaviour::OnInit() {
    mLoginRoot = CreateUIObject("Login");

    AppBaseDataVO& data = AppBaseDataVO::Ins();
    data.CurrentEnvContext = EnvContext::LOGIN;
    data.CurrentNetType = Qv::Kernal::NetType::Login;
    data.NetMsgTypeC2S = MsgTypeClient2Server::Ptotobuf;

    AppPlayerDataVO::Ins().PlayerId = 0;
    AppMarqueeQueueVO::Ins().Clear();
    AppPlayerDataVO::Ins().Clear();
    GameModel::Ins().Init();
}

// A later screen is drawn over an earlier one, until a pop-up moves itself to the front.
void LoginUIMgrBehaviour::InitUIViews() {
    RegScreen<PrivacyAgreementUIView, PrivacyAgreementMediator>(Ids::PRIVACY_AGREEMENT_VIEW,
                                                                "Templates/View/PrivacyAgreementView");
    RegScreen<DeclarationUIView, DeclarationMediator>(Ids::PRIVACY_DECLARATION_VIEW,
                                                      "Templates/View/PrivacyDeclarationView");
    RegScreen<TipsPanelUIView, TipsPanelMediator>(Ids::TIPSPANEL_VIEW, "Templates/View/TipPanelView");
    RegScreen<GameHallUIView, GameHallMediator>(Ids::GAME_HALL_VIEW, "Templates/View/GameHallView");
    RegScreen<GameMainUIView, GameMainMediator>(Ids::GAME_MAIN_VIEW, "Templates/View/GameMainView");
    RegScreen<ChapterOptionUIView, ChapterOptionMediator>(Ids::GAME_CHAPTER_OPTION,
                                                          "Templates/View/ChapterOptionView");
    RegScreen<AccountUIView, AccountMediator>(Ids::GAME_ACCOUNT_VIEW, "Templates/View/AccountView");
    RegScreen<GamePauseUIView, GamePauseMediator>(Ids::GAME_PAUSE_VIEW, "Templates/View/GamePauseView");
    RegScreen<AccountFailedUIView, AccountFailedMediator>(Ids::ACCOUNT_FAILED_VIEW,
                                                          "Templates/View/AccountFailedView");
}

void LoginUIMgrBehaviour::RegMediators() {
    for (const int viewId : mScreenIds) RegMediator(viewId);
}

void LoginUIMgrBehaviour::InitFinish() { UIModuleMgrObj().PushModule(std::make_unique<LoginModule>()); }

void LoginUIMgrBehaviour::OnCleanup() {
    if (mLoginRoot) mLoginRoot->Destroy();
    DepthResMgr::Ins().Release(ResTagConstants::LOGIN);
}
