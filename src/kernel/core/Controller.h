// The registry of which command runs for which notification.
#pragma once

#include <map>
#include <string>

#include "kernel/core/Command.h"
#include "kernel/core/View.h"

class Controller {
public:
    explicit Controller(View& view) : mView(view) {}

    // Replaces the name's earlier kind.
    void RegisterCommand(const std::string& name, CommandKind kind);
    void RemoveCommand(const std::string& name);
    bool HasCommand(const std::string& name) const { return m_commandMap.contains(name); }
    void ExecuteCommand(const Notification& notification) const;

private:
    View& mView;
    std::map<std::string, CommandKind> m_commandMap;
};
