/*
 * Ties the play screen to the notifications that show and hide it, and to one that starts a level
 * on it.
 */
#include "game/play/GameMainMediator.h"

#include "config/LocalNotificationConstants.h"
#include "config/UIViewDisplayNotificationConstants.h"

GameMainMediator::GameMainMediator(const engine::Ref<UIView>& view, engine::Ref<UIMgr> uiMgr)
    : DarvekUiViewMediator(NAME, view, std::move(uiMgr),
                           UIViewDisplayNotificationConstants::SHOW_GAMEMAIN_VIEW,
                           UIViewDisplayNotificationConstants::HIDE_GAMEMAIN_VIEW) {}

void GameMainMediator::OnLocalRegister() {
    // The handler takes no level: InitArrange builds the one that the model holds.
    RegNotifyHandler(LocalNotificationConstants::StartNextGame,
                     {UIViewObj().Get(), &GameMainUIView::InitArrange});
}
