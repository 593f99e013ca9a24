// Opens and closes the chapter map.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "game/menus/SelectChapterUIView.h"
#include "kernel/DarvekUiViewMediator.h"

// Ties the chapter map to the notifications that show and hide it. The constructor adds nothing of
// its own to the base class, which gets both names, the view and the manager.
class SelectChaptMediator : public DarvekUiViewMediator<SelectChapterUIView> {
public:
    static constexpr auto NAME = "SelectChaptMediator";

    SelectChaptMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr,
                               UIViewDisplayNotificationConstants::SHOW_SELECT_CHAPTER_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_SELECT_CHAPTER_VIEW) {}
};
