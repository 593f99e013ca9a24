// Work that a notification sets off; a fresh command is made for each execution.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "kernel/core/Notification.h"
#include "kernel/core/Notifier.h"

class ICommand : public Notifier {
public:
    virtual void Execute(const Notification& notification) = 0;
};

using CommandKind = std::function<std::unique_ptr<ICommand>()>;

template <class T>
CommandKind CommandKindOf() {
    return [] { return std::make_unique<T>(); };
}

class SimpleCommand : public ICommand {
public:
    void Execute(const Notification&) override {}
};

// Runs its sub-commands once, in the order in which they were added.
class MacroCommand : public ICommand {
public:
    void AddSubCommand(CommandKind kind) { m_subCommands.push_back(std::move(kind)); }

    void Execute(const Notification& notification) override {
        if (!std::exchange(mInitialized, true)) InitializeMacroCommand();
        while (!m_subCommands.empty()) {
            const std::unique_ptr<ICommand> command = m_subCommands.front()();
            m_subCommands.pop_front();
            if (command) command->Execute(notification);
        }
    }

protected:
    // Adds the sub-commands. It runs before the first execution, as a constructor could not reach an
    // override.
    virtual void InitializeMacroCommand() {}

private:
    std::deque<CommandKind> m_subCommands;
    bool mInitialized = false;
};
