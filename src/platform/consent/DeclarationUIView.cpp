/*
 * Wires the consent screen's buttons and carries out each choice. Agreeing stores the consent,
 * opens the hall and, after a delay, sets up the user data and reports the login. Declining opens
 * a second question, whose other choice quits the game.
 */
#include "platform/consent/DeclarationUIView.h"

#include "engine/Engine.h"
#include "game/menus/MenuActions.h"
#include "platform/consent/PrivacyAgreementUIView.h"
#include "toolkit/TipsPanelMediator.h"
#include "util/LogMgr.h"
#include "util/TimerCountHelper.h"

using namespace menus;

namespace {

constexpr float kAccountDelay = 1;

// The number travels as the notification's value, and PrivacyAgreementUIView::OnShow reads it to
// pick the text.
void OpenDocument(int document) {
    PlayClick();
    Notify(Screens::SHOW_PRIVACYAGREEMENT_VIEW, Body::ValueFactory(document));
}

}  // namespace

void DeclarationUIView::OnControlInit() {
    OnClick(Keyed("BtnAgree"), engine::Bind(this, &DeclarationUIView::BtnAgreeCallback));
    OnClick(Keyed("BtnDecline"), BtnDeclineCallback);
    OnClick(Keyed("BtnAgreement"), BtnOpenAgreementCallback);
    OnClick(Keyed("BtnPrivacy"), BtnOpenPrivacyCallback);
}

void DeclarationUIView::BtnAgreeCallback() {
    Raise(MessageDef::CHECK_PERMISSION_EVENT);
    PlayClick();
    // Stored before the hall is requested, so whatever that request sets off already finds the
    // consent given.
    GameModel::Ins().SetPrivacyAgreementDeclared(true);
    Notify(Screens::SHOW_GAMEHALL_VIEW);
    // The lambda captures nothing, so it does not depend on this view, which is hidden below. The
    // user data is set up before the login is reported.
    TimerCountHelper::In(kAccountDelay, [] {
        GameModel::Ins().InitUserData();
        Raise(MessageDef::REPORT_USER_LOGIN_EVENT);
    });
    // Without the notification the manager still counts it as shown, so it cannot open again in this scene.
    OnHide(nullptr);
}

void DeclarationUIView::BtnDeclineCallback() {
    PlayClick();
    TipsPanelMediator::Show(
        "您需要同意游戏服务协议和隐私条例才能进入游戏，否则将无法使用游戏服务。",
        [] { LogMgr::Ins().LogInfo("回心转意！"); }, [] { engine::Engine::Get().Quit(); });
}

void DeclarationUIView::BtnOpenAgreementCallback() { OpenDocument(PrivacyAgreementUIView::kAgreement); }

void DeclarationUIView::BtnOpenPrivacyCallback() { OpenDocument(PrivacyAgreementUIView::kPrivacyPolicy); }
