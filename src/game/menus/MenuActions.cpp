/*
 * Gathers the calls that the menu screens share, as thin wrappers over the facade, the event
 * manager and the music manager. Notify changes screens, while Raise reaches listeners registered
 * on EventMsgMgr.
 */
#include "game/menus/MenuActions.h"

#include "kernel/DarvekFacade.h"
#include "kernel/EventMsgMgr.h"
#include "toolkit/DarvekDisplayExtensions.h"
#include "toolkit/MusicMgr.h"
#include "toolkit/TipsMediator.h"

using namespace engine;

namespace menus {

void Notify(std::string_view name) { DarvekFacade::Ins().SendNotification(name); }

void Notify(std::string_view name, const Body& body) { DarvekFacade::Ins().SendNotification(name, body); }

void Raise(std::string_view event, const BoxedList& arguments) {
    EventMsgMgr::Ins().SendEvent(event, arguments);
}

void OpenLevel(LevelPlace level) {
    Notify(Screens::SHOW_GAMEMAIN_VIEW, Body::ValueParamsFactory({level.chapter, level.customs}));
}

void StartCurrentLevel() {
    const LevelPlace level = GameModel::Ins().CurLevel();
    // Chapter first, then customs, the same order as in OpenLevel.
    Raise(MessageDef::START_NEW_GAME, {level.chapter, level.customs});
}

void OpenLevelSelect(int chapter) {
    Notify(Screens::SHOW_CHAPTEROPTION_VIEW, Body::ValueParamsFactory({chapter}));
}

void PlayClick() { MusicMgr::Ins().PlayVoice("Sound/Button"); }

void PlayJingle(const std::string& path) {
    // Nothing here starts the music again, so the caller has to, as AccountUIView does in Leave.
    MusicMgr::Ins().StopBgm();
    MusicMgr::Ins().PlayVoice(path);
}

void SayNotOpenYet() { TipsMediator::Show("功能还未开放"); }

void OnClick(const Ref<Node>& button, std::function<void()> action) {
    DarvekDisplayExtensions::AddClickListener(button, std::move(action));
}

void PopIn(const std::vector<PopInStep>& steps) {
    constexpr float kFirstDelay = 0.1f;
    float delay = kFirstDelay;
    for (const auto& [button, seconds] : steps) {
        // Set at once and not after the delay, so that later buttons stay unseen while they wait
        // their turn.
        button->SetScale(0);
        Tween::Scale(button, 1.0f, seconds).After(delay);
        delay += seconds;
    }
}

}  // namespace menus
