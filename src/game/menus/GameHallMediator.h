// Opens and closes the hall.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "game/menus/GameHallUIView.h"
#include "kernel/DarvekUiViewMediator.h"

// Ties the hall to the notifications that show and hide it, by passing both names to the base
// class along with the view and the manager.
class GameHallMediator : public DarvekUiViewMediator<GameHallUIView> {
public:
    static constexpr auto NAME = "GameHallMediator";

    GameHallMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, UIViewDisplayNotificationConstants::SHOW_GAMEHALL_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_GAMEHALL_VIEW) {}
};
