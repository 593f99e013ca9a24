/*
 * Ties each command name to a single observer on the view, which makes and runs a fresh command
 * when that name is notified.
 */
#include "kernel/core/Controller.h"

void Controller::RegisterCommand(const std::string& name, CommandKind kind) {
    // Only a new name adds an observer; a replaced kind is picked up by the lookup in
    // ExecuteCommand, so the command still runs once.
    if (m_commandMap.insert_or_assign(name, std::move(kind)).second) {
        mView.RegisterObserver(name, {this, std::bind_front(&Controller::ExecuteCommand, this)});
    }
}

void Controller::RemoveCommand(const std::string& name) {
    if (m_commandMap.erase(name)) mView.RemoveObserver(name, this);
}

void Controller::ExecuteCommand(const Notification& notification) const {
    const auto entry = m_commandMap.find(notification.Name);
    if (entry == m_commandMap.end()) return;
    if (const auto command = entry->second()) command->Execute(notification);
}
