// Opens and closes the play screen.
#pragma once

#include "game/play/GameMainUIView.h"
#include "kernel/DarvekUiViewMediator.h"

// Naming the view type lets the mediator bind members of GameMainUIView as notification handlers.
class GameMainMediator : public DarvekUiViewMediator<GameMainUIView> {
public:
    static constexpr auto NAME = "GameMainMediator";

    GameMainMediator(const engine::Ref<UIView>& view, engine::Ref<UIMgr> uiMgr);

protected:
    void OnLocalRegister() override;
};
