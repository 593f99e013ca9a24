/*
 * Prepares the data of the login scene, registers its screens with their mediators, and then
 * pushes the module that picks the first screen. OnInit makes the root that the screens are
 * attached to and initialises the progress model, so it has to come before the other steps. The
 * module asks that model whether the privacy agreement was declared and opens either the
 * declaration or the hall by notification.
 */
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
    // Just one of the two screens is asked for. When the declaration opens, the hall stays closed
    // here, and its show notification has to be sent from elsewhere once the player has agreed.
    if (!ShowUserAgreementWind()) DarvekFacade::Ins().SendNotification(Notifications::SHOW_GAMEHALL_VIEW);
}

void LoginModule::HideModule() { DarvekFacade::Ins().SendNotification(Notifications::HIDE_GAMEHALL_VIEW); }

bool LoginModule::ShowUserAgreementWind() {
    // Reads the progress model, so GameModel's Init must have run, which OnInit sees to before
    // InitFinish pushes the module.
    if (GameModel::Ins().PrivacyAgreementDeclared()) return false;
    DarvekFacade::Ins().SendNotification(Notifications::SHOW_DECLARATION_VIEW);
    return true;
}

void LoginUIMgrBehaviour::OnInit() {
    mLoginRoot = CreateUIObject("Login");

    AppBaseDataVO& data = AppBaseDataVO::Ins();
    // Replaces the LOADING context that the previous scene's screen manager set.
    data.CurrentEnvContext = EnvContext::LOGIN;
    data.CurrentNetType = Qv::Kernal::NetType::Login;
    data.NetMsgTypeC2S = MsgTypeClient2Server::Ptotobuf;

    // Reset by hand because AppPlayerDataVO's Clear leaves PlayerId untouched; without this line
    // the id of an earlier login would survive.
    AppPlayerDataVO::Ins().PlayerId = 0;
    AppMarqueeQueueVO::Ins().Clear();
    AppPlayerDataVO::Ins().Clear();
    GameModel::Ins().Init();
}

// A later screen is drawn over an earlier one, until a pop-up moves itself to the front.
void LoginUIMgrBehaviour::InitUIViews() {
    // The order of these calls sets the drawing order: the pause and failure screens come after
    // the main game screen, so they cover it, while the two privacy screens start beneath all the
    // others.
    RegUIView<PrivacyAgreementUIView>(Ids::PRIVACY_AGREEMENT_VIEW, "Templates/View/PrivacyAgreementView",
                                      mLoginRoot);
    RegUIView<DeclarationUIView>(Ids::PRIVACY_DECLARATION_VIEW, "Templates/View/PrivacyDeclarationView",
                                 mLoginRoot);
    RegUIView<TipsPanelUIView>(Ids::TIPSPANEL_VIEW, "Templates/View/TipPanelView", mLoginRoot);
    RegUIView<GameHallUIView>(Ids::GAME_HALL_VIEW, "Templates/View/GameHallView", mLoginRoot);
    RegUIView<GameMainUIView>(Ids::GAME_MAIN_VIEW, "Templates/View/GameMainView", mLoginRoot);
    RegUIView<ChapterOptionUIView>(Ids::GAME_CHAPTER_OPTION, "Templates/View/ChapterOptionView", mLoginRoot);
    RegUIView<AccountUIView>(Ids::GAME_ACCOUNT_VIEW, "Templates/View/AccountView", mLoginRoot);
    RegUIView<GamePauseUIView>(Ids::GAME_PAUSE_VIEW, "Templates/View/GamePauseView", mLoginRoot);
    RegUIView<AccountFailedUIView>(Ids::ACCOUNT_FAILED_VIEW, "Templates/View/AccountFailedView", mLoginRoot);
}

void LoginUIMgrBehaviour::RegMediators() {
    // Each mediator is registered under the id its view was given in InitUIViews, so a new screen
    // needs a line in both methods with the same id.
    RegMediator<PrivacyAgreementMediator>(Ids::PRIVACY_AGREEMENT_VIEW);
    RegMediator<DeclarationMediator>(Ids::PRIVACY_DECLARATION_VIEW);
    RegMediator<TipsPanelMediator>(Ids::TIPSPANEL_VIEW);
    RegMediator<GameHallMediator>(Ids::GAME_HALL_VIEW);
    RegMediator<GameMainMediator>(Ids::GAME_MAIN_VIEW);
    RegMediator<ChapterOptionMediator>(Ids::GAME_CHAPTER_OPTION);
    RegMediator<AccountMediator>(Ids::GAME_ACCOUNT_VIEW);
    RegMediator<GamePauseMediator>(Ids::GAME_PAUSE_VIEW);
    RegMediator<AccountFailedMediator>(Ids::ACCOUNT_FAILED_VIEW);
}

void LoginUIMgrBehaviour::InitFinish() { UIModuleMgrObj().PushModule(std::make_unique<LoginModule>()); }

void LoginUIMgrBehaviour::OnCleanup() {
    // Checked because the root is unset until OnInit has run.
    if (mLoginRoot) mLoginRoot->Destroy();
    DepthResMgr::Ins().Release(ResTagConstants::LOGIN);
}
