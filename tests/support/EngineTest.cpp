/*
 * Runs an engine without a visible window or sound and moves it on only when a test asks for
 * frames. Waiting comes in two kinds: Wait and WaitUntil spend game time, while AwaitWorkers
 * spends real time on other threads. Input helpers queue an event and then run a frame so that the
 * scene reacts before they return. The file source outlives a restart and is mounted on each new
 * engine.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/Clip.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/sdl/HiddenDisplay.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// 2026-01-02 15:04:05 UTC.
constexpr int64_t kCalendarStart = 1767366245000;
constexpr std::chrono::seconds kWorkerPatience{30};

// Notes the name of each clip and hands back no voice, so nothing is heard. It writes into the
// fixture's list, which is declared before the engine and therefore outlives it.
class SoundRecorder : public AudioSink {
public:
    explicit SoundRecorder(std::vector<std::string>& names) : mNames(names) {}

    std::unique_ptr<Voice> Play(const std::shared_ptr<Clip>& clip, float, bool) override {
        mNames.push_back(clip->name);
        return nullptr;
    }

private:
    std::vector<std::string>& mNames;
};

}  // namespace

// All members are constructed before this body runs, which StartEngine needs for the folder, the
// sound list and the file source.
EngineTest::EngineTest(const std::function<void(EngineOptions&)>& adjust) : mAdjust(adjust) { StartEngine(); }

void EngineTest::StartEngine() {
    EngineOptions options{.folders = Folders::Standard("plinkora").MovedTo(mFolder.Path()),
                          .version = "1.2.3",
                          .seed = 1,
                          .calendarStart = kCalendarStart,
                          .display = MakeHiddenDisplay(),
                          .audio = std::make_unique<SoundRecorder>(mSounds)};
    // Runs last so that it can override any option above, and again after a restart.
    if (mAdjust) mAdjust(options);
    mEngine = std::make_unique<Engine>(std::move(options));
    Assets::Get().Mount(mFiles);
}

void EngineTest::RestartEngine() {
    // Resetting first matters: the assignment in StartEngine alone would construct the new engine
    // while the old one still lived.
    mEngine.reset();
    StartEngine();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) mEngine->Step(kFrame);
}

// Rounded, because a quotient just under a whole number would lose a frame if it were truncated.
// Wait(22) runs 1320 frames.
void EngineTest::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs no game
    // time.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

bool EngineTest::AwaitWorkers(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kWorkerPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Frames still have to run, since results from workers are delivered in them.
        mEngine->Step(0);
    }
    return true;
}

void EngineTest::Press(Vec2 at) {
    Input::Get().Press(at);
    Step();
}

void EngineTest::MoveTo(Vec2 to) {
    Input::Get().Move(to);
    Step();
}

void EngineTest::Release() {
    Input::Get().Release();
    Step();
}

void EngineTest::Click(Vec2 at) {
    Press(at);
    Release();
}

void EngineTest::Drag(Vec2 from, Vec2 to, int steps) {
    Press(from);
    // Starts at 1 because Press already stands at the start. With 8 steps from 0 to 80 the moves
    // go to 10, 20 and so on up to 80, and the whole drag takes ten frames.
    for (int i = 1; i <= steps; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / steps));
    Release();
}

void EngineTest::Type(const std::string& text) {
    Input::Get().Type(text);
    Input::Get().PressKey(Key::Enter);
    Step();
}

void EngineTest::AddFile(const std::string& name, std::string content) {
    mFiles->Add(name, std::move(content));
}

Ref<Node> EngineTest::TestCanvas() {
    // Also true once the canvas has been destroyed, in which case a new one is made.
    if (!mCanvas) {
        mCanvas = Node::Create("TestCanvas");
        mCanvas->Add<Canvas>();
    }
    return mCanvas;
}

Ref<Node> EngineTest::Build(const std::string& json) {
    // The counter gives each template a path of its own, Built1, then Built2, so no earlier one is
    // loaded in its place.
    const std::string path = "Built" + std::to_string(++mBuilt);
    AddFile(path + ".json", json);
    return Assets::Get().Load<Template>(path)->Instantiate(TestCanvas());
}

void EngineTest::Shot(const std::string& name) {
    if (const char* folder = std::getenv("PLINKORA_SHOTS")) {
        WriteFile(std::filesystem::path(folder) / (name + ".png"), Screen::Get().Capture().EncodePng());
    }
}
