// Opens and closes the pause pop-up.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "game/menus/GamePauseUIView.h"
#include "kernel/DarvekUiViewMediator.h"

// Ties the pause pop-up to the notifications that show and hide it, which the base class receives
// by name together with the view and the manager.
class GamePauseMediator : public DarvekUiViewMediator<GamePauseUIView> {
public:
    static constexpr auto NAME = "GamePauseMediator";

    GamePauseMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, UIViewDisplayNotificationConstants::SHOW_GAME_PAUSE_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_GAME_PAUSE_VIEW) {}
};
