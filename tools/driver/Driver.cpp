/*
 * Runs the game on a hidden display and steers it with text commands. Execute splits a line into a
 * Command, Run calls the matching Driver method or describes the scene, and the answer comes back
 * as one line of JSON. Input methods hand their event to the engine and then step a frame, so the
 * game can react before the answer is written. Points in commands and answers count y downwards
 * from the top and the engine counts it upwards; Flip converts between the two.
 */
#include "driver/Driver.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/sdl/HiddenDisplay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

// 2026-01-01 12:00 UTC, so that runs are alike.
constexpr int64_t kCalendarStart = 1767268800000;
constexpr float kLongestWait = 24 * 60 * 60;

EngineOptions Headless(const LaunchOptions& launch, uint64_t seed,
                       const std::function<void(EngineOptions&)>& adjust) {
    EngineOptions options = launch.ForEngine();
    options.seed = seed;
    options.calendarStart = kCalendarStart;
    options.display = MakeHiddenDisplay();
    // Applied last, so a caller can override the seed, calendar and display set above.
    if (adjust) adjust(options);
    return options;
}

// Rounds to the nearest 1/steps: with 100 steps, 1.237 becomes 1.24.
double Rounded(double value, int steps) { return std::round(value * steps) / steps; }

Json Describe(const Outline::Entry& entry) {
    const Node& node = *entry.node;
    const Rect rect = entry.world.Apply(entry.rect);
    // The upper edge has the larger y in the engine; flipped, this is the top left corner as
    // commands count it.
    const Vec2 corner = Driver::Flip({rect.x, rect.Max().y});
    Json described{{"path", node.Path()}, {"rect", Json::array()}};
    for (const float measure : {corner.x, corner.y, rect.width, rect.height}) {
        described["rect"].push_back(Rounded(measure, 100));
    }
    if (!node.Key().empty()) described["key"] = node.Key();
    if (const Ref<Text> text = node.Get<Text>()) described["text"] = text->GetText();
    if (const Ref<Image> image = node.Get<Image>()) {
        if (image->GetSprite()) described["sprite"] = image->GetSprite()->name;
        if (image->IsFilled()) described["fill"] = Rounded(image->Fill(), 100000);
    }
    return described;
}

Json Tree() {
    Json nodes = Json::array();
    Outline outline;
    for (const Outline::Entry& entry : outline.Build()) nodes.push_back(Describe(entry));
    return {{"nodes", nodes}};
}

Json Preference(const std::string& key) {
    const auto value = Preferences::Get().Find(key);
    // A missing key gives null, which can be told apart from a stored 0 or empty text.
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

// One command line: its first word, and the rest.
struct Command {
    explicit Command(const std::string& line) {
        std::istringstream words(line);
        words >> verb;
        // Drops just the one character after the verb. Further spaces stay in rest, which matters
        // for text to be typed.
        words.ignore();
        std::getline(words, rest);
    }

    std::vector<float> Numbers(size_t count) const {
        std::istringstream words(rest);
        std::vector<float> numbers(count);
        for (float& number : numbers) words >> number;
        // Fails on a missing or unreadable number and on anything after the last one. With a count
        // of 0, rest must be blank.
        if (std::string extra; !words || words >> extra) {
            throw std::invalid_argument(verb + " takes " + std::to_string(count) + " numbers");
        }
        return numbers;
    }
    Vec2 Point() const {
        const auto numbers = Numbers(2);
        return {numbers[0], numbers[1]};
    }
    const std::string& Name() const {
        if (rest.empty()) throw std::invalid_argument(verb + " takes a name");
        return rest;
    }
    // Throws instead of returning false when the verb matches but something follows it, so "up 5"
    // reports that up takes 0 numbers.
    bool IsBare(std::string_view name) const { return verb == name && Numbers(0).empty(); }

    std::string verb, rest;
};

Json Run(Driver& driver, const Command& command) {
    if (command.IsBare("tree")) return Tree();
    if (command.verb == "pref") return Preference(command.Name());

    if (command.verb == "wait") {
        const float seconds = command.Numbers(1)[0];
        if (seconds < 0 || seconds > kLongestWait)
            throw std::invalid_argument("wait takes from 0 seconds to a day");
        driver.Wait(seconds);
    } else if (command.verb == "down") {
        driver.Down(command.Point());
    } else if (command.verb == "move") {
        driver.Move(command.Point());
    } else if (command.IsBare("up")) {
        driver.Up();
    } else if (command.IsBare("back")) {
        driver.Back();
    } else if (command.verb == "type") {
        driver.Type(command.rest);
    } else if (command.verb == "shot") {
        driver.Shot(command.Name());
    } else {
        throw std::invalid_argument("unknown command: " + command.verb);
    }
    // Reached by the commands that act; tree and pref have returned their own answers above.
    return {{"ok", true}};
}

}  // namespace

Driver::Driver(const LaunchOptions& launch, uint64_t seed, const std::function<void(EngineOptions&)>& adjust)
    : mEngine(Headless(launch, seed, adjust)) {
    StartGame(launch);
}

void Driver::Step(double seconds) {
    // After a quit request no frame runs and afterFrame is not called, so the remaining steps of a
    // Wait do nothing.
    if (mEngine.IsQuitRequested()) return;
    mEngine.Step(seconds);
    if (afterFrame) afterFrame();
}

void Driver::Wait(double seconds) {
    // Time passes in whole frames, rounded to the nearest: 2.6 frames become 3, and less than half
    // a frame runs none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

void Driver::Down(Vec2 point) {
    Input::Get().Press(Flip(point));
    Step();
}

void Driver::Move(Vec2 point) {
    Input::Get().Move(Flip(point));
    Step();
}

void Driver::Up() {
    Input::Get().Release();
    Step();
}

void Driver::Back() {
    Input::Get().PressKey(Key::Back);
    Step();
}

void Driver::Type(const std::string& text) {
    Input::Get().Type(text);
    // Enter goes into the same frame as the text, so one command both fills in and submits.
    Input::Get().PressKey(Key::Enter);
    Step();
}

// No frame is stepped here, so taking a picture does not move the game on.
void Driver::Shot(const std::filesystem::path& file) { WriteFile(file, Screen::Get().Capture().EncodePng()); }

std::string Driver::Execute(const std::string& line) {
    Json answer;
    try {
        // The line is parsed inside the try block too, so a malformed command becomes an error
        // answer and the driver can take the next one.
        answer = Run(*this, Command(line));
    } catch (const std::exception& failure) {
        answer = {{"error", failure.what()}};
    }
    // This is outside the try block, so invalid UTF-8 in a text is replaced instead of making dump
    // throw. The indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Its own inverse, so it serves both directions: with a height of 600, y 100 becomes 500 and 500
// becomes 100.
Vec2 Driver::Flip(Vec2 point) { return {point.x, Screen::Get().Size().y - point.y}; }
