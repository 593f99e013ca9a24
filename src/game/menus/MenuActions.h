// What the menus' buttons do again and again. For their source files only.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "config/MessageDef.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "engine/scene/Node.h"
#include "game/GameModel.h"
#include "kernel/Body.h"

namespace menus {

using Screens = UIViewDisplayNotificationConstants;

// A notification that opens or closes a screen.
void Notify(std::string_view name);
void Notify(std::string_view name, const Body& body);
// An event on `EventMsgMgr`.
void Raise(std::string_view event, const BoxedList& arguments = {});

// Opens the play screen at a level.
void OpenLevel(LevelPlace level);
// Has the open play screen deal the model's current level.
void StartCurrentLevel();
void OpenLevelSelect(int chapter);

void PlayClick();
// Stops the music for it.
void PlayJingle(const std::string& path);
void SayNotOpenYet();

// Makes the node a button that shrinks while it is pressed.
void OnClick(const engine::Ref<engine::Node>& button, std::function<void()> action);

struct PopInStep {
    engine::Ref<engine::Node> button;
    float seconds;
};
// Grows the buttons from nothing, one after another.
void PopIn(const std::vector<PopInStep>& steps);

}  // namespace menus
