// A host that notes what it is asked and gives the answers that a test has prepared.
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>

#include "engine/Engine.h"
#include "engine/io/Host.h"

// Calls by name are written down as text and answered from `answers`; the other questions are
// answered from public fields, which a test may change at any time.
class RecordingHost : public engine::Host {
public:
    // For the `adjust` argument of a fixture or of the driver.
    static void Install(engine::EngineOptions& options) { options.host = std::make_shared<RecordingHost>(); }
    // Throws std::bad_cast when the current host is of another type, so `Install` must have been
    // applied to the options first.
    static RecordingHost& Get() { return dynamic_cast<RecordingHost&>(Host::Get()); }

    engine::HostValue Call(std::string_view method, const engine::HostArguments& arguments) override {
        std::vector<std::string> texts;
        for (const engine::HostValue& argument : arguments) texts.push_back(std::visit(Spell{}, argument));
        calls.push_back(fmt::format("{}({})", method, fmt::join(texts, ", ")));
        // A method without a prepared answer gets a default HostValue, and the lookup itself adds
        // that entry to `answers`.
        return answers[std::string(method)];
    }

    engine::Platform GetPlatform() const override { return platform; }
    engine::Reachability GetReachability() const override { return reachability; }
    std::string ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::optional<std::filesystem::path> PickFile(const engine::FileChoice& choice) override {
        lastFileChoice = choice;
        // Empty until a test sets it, which stands for a player who picks nothing.
        return pickedFile;
    }

    // Such as `Greet("you", 2)`.
    std::vector<std::string> calls;
    std::vector<std::string> openedUrls;
    engine::FileChoice lastFileChoice;

    // By method name.
    std::map<std::string, engine::HostValue> answers;
    engine::Platform platform = engine::Platform::Android;
    engine::Reachability reachability = engine::Reachability::LocalNetwork;
    std::string clipboard;
    std::optional<std::filesystem::path> pickedFile;

private:
    // One overload per kind of argument. Text is quoted, so that the string "2" and the number 2
    // stay apart in `calls`; quotes inside the text are not escaped.
    struct Spell {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(const std::string& text) const { return '"' + text + '"'; }
        // Takes every alternative that has no exact overload above, so each of them must be
        // formattable by fmt.
        std::string operator()(const auto& value) const { return fmt::to_string(value); }
    };
};
