// The native application that the engine runs inside: calls out by method name, messages in, and what only
// the device knows. This base class has no device behind it: what was not offered gets a neutral answer.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class Platform { Desktop, Android, IPhone };

enum class Reachability { None, LocalNetwork, CarrierData };

// An argument or the result of a host method.
using HostValue = std::variant<std::monostate, bool, int, std::string>;
using HostArguments = std::vector<HostValue>;

struct FileChoice {
    std::string description;
    // Such as "*.png".
    std::vector<std::string> patterns;
    std::string startFolder;
    std::string defaultSuffix;
};

// A component that the host can address through its node's name.
class HostListener {
public:
    // False for a method that it does not have.
    virtual bool OnHostMessage(std::string_view method, const std::optional<std::string>& argument) = 0;

protected:
    ~HostListener() = default;
};

class Host {
public:
    using Method = std::function<HostValue(const HostArguments&)>;

    virtual ~Host() = default;

    // The running engine's.
    static Host& Get();

    // Reaches a listener on the active node of that name at the start of the next frame. Safe from any
    // thread.
    static void Send(std::string node, std::string method, std::optional<std::string> argument);

    // Where there is no native code to call, the application supplies the methods itself.
    void Offer(std::string name, Method method) { mOffered[std::move(name)] = std::move(method); }
    virtual HostValue Call(std::string_view method, const HostArguments& arguments = {});
    // False, zero or the empty text when the host has no answer of that type.
    template <class T>
    T Ask(std::string_view method, const HostArguments& arguments = {}) {
        const HostValue answer = Call(method, arguments);
        return std::holds_alternative<T>(answer) ? std::get<T>(answer) : T();
    }

    virtual Platform GetPlatform() const { return Platform::Desktop; }
    virtual Reachability GetReachability() const { return Reachability::None; }
    // The storage that the user's other applications see too, the gallery among them. Unless the device has
    // such a place, it lies in the data folder.
    virtual std::filesystem::path SharedStorage() const;
    // What its owner calls it; by default, its name on the network.
    virtual std::string DeviceName() const;

    virtual std::string ClipboardText() const { return {}; }
    virtual void SetClipboardText(const std::string&) {}
    virtual void OpenUrl(const std::string&) {}
    // Blocks until the user has chosen; nothing when they cancel.
    virtual std::optional<std::filesystem::path> PickFile(const FileChoice&) { return std::nullopt; }

private:
    std::map<std::string, Method, std::less<>> mOffered;
};

}  // namespace engine
