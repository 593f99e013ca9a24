// Opens and closes the level select.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "game/menus/ChapterOptionUIView.h"
#include "kernel/DarvekUiViewMediator.h"

// Ties the level select to the notifications that show and hide it. It only hands the base class
// its name, view, manager and those two names; the base does the work.
class ChapterOptionMediator : public DarvekUiViewMediator<ChapterOptionUIView> {
public:
    static constexpr auto NAME = "ChapterOptionMediator";

    ChapterOptionMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, UIViewDisplayNotificationConstants::SHOW_CHAPTEROPTION_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_CHAPTEROPTION_VIEW) {}
};
