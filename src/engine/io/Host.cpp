/*
 * Carries messages from the native side to components in the scene, and calls from the engine to
 * the methods that were offered. Messages are posted to the engine and find their node only when
 * they run, while calls are answered at once on the caller's thread.
 */
#include "engine/io/Host.h"

#include <sys/utsname.h>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool Deliver(const Node& node, const std::string& method, const std::optional<std::string>& argument) {
    // Components are asked in order and the first that accepts ends the search, so a message
    // reaches at most one of them.
    for (const auto& component : node.Components()) {
        auto* listener = dynamic_cast<HostListener*>(component.get());
        if (listener && listener->OnHostMessage(method, argument)) return true;
    }
    return false;
}

}  // namespace

Host& Host::Get() { return Engine::Get().GetHost(); }

void Host::Send(std::string node, std::string method, std::optional<std::string> argument) {
    // The closure owns its texts, because it runs after Send has returned.
    Engine::Post([node = std::move(node), method = std::move(method), argument = std::move(argument)] {
        const Ref<Node> target = Scene::Get().Find(node);
        if (!target || !Deliver(*target, method, argument)) {
            Console::Warning("nothing on " + node + " takes the host's message " + method);
        }
    });
}

HostValue Host::Call(std::string_view method, const HostArguments& arguments) {
    const auto found = mOffered.find(method);
    return found == mOffered.end() ? HostValue() : found->second(arguments);
}

std::filesystem::path Host::SharedStorage() const { return Engine::Get().GetFolders().persistent / "shared"; }

std::string Host::DeviceName() const {
    utsname system{};
    return uname(&system) == 0 ? system.nodename : "";
}

}  // namespace engine
