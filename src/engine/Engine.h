// Owns every part of the engine and runs them frame by frame. Whatever belongs to a device is handed in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/Service.h"
#include "engine/audio/AudioSink.h"
#include "engine/io/Folders.h"
#include "engine/render/Display.h"

namespace engine {

class Host;

struct EngineOptions {
    Folders folders;
    // The application's version text.
    std::string version;
    uint64_t seed = 0;
    // Milliseconds since 1970 at which a stepped calendar starts; none for the system's calendar.
    std::optional<int64_t> calendarStart;
    Vec2 screenSize{720, 1280};
    // Without a display nothing is drawn; without a sink nothing is heard.
    std::unique_ptr<Display> display;
    std::unique_ptr<AudioSink> audio;
    // Left out, it is one with no device behind it.
    std::shared_ptr<Host> host;
};

struct FramePolicy {
    int vSyncCount = 0;
    int targetFrameRate = 60;
    bool runInBackground = true;
    bool screenNeverSleeps = false;

    bool operator==(const FramePolicy&) const = default;
};

class Engine : public Service<Engine> {
public:
    // Throws when another process uses the same data folder.
    explicit Engine(EngineOptions options);
    // Destroys every node, stops the jobs and commits the preferences.
    ~Engine();

    // One frame: posted calls and input, first starts, ticks, routines, tweens, layout, drawing,
    // end-of-frame routines, the freeing of what was destroyed, the preference commit.
    void Step(double seconds);

    // Runs a call on the main thread at the start of the next frame. Safe from any thread; dropped
    // when no engine runs.
    static void Post(std::function<void()> call);

    void Quit() { mQuitRequested = true; }
    bool IsQuitRequested() const { return mQuitRequested; }

    const Folders& GetFolders() const { return mFolders; }
    const std::string& Version() const { return mVersion; }
    Host& GetHost() const { return *mHost; }

    FramePolicy framePolicy;

private:
    struct Parts;

    Folders mFolders;
    std::string mVersion;
    std::shared_ptr<Host> mHost;
    bool mQuitRequested = false;
    std::unique_ptr<Parts> mParts;
};

}  // namespace engine
