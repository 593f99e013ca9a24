#include "engine/Engine.h"

#include <mutex>
#include <vector>

#include "engine/Console.h"
#include "engine/Jobs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/io/Host.h"
#include "engine/io/Preferences.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Screen.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiComponents.h"

namespace engine {
namespace {

// Calls on their way from other threads. It outlives the engine, as those threads may.
class Mailbox {
public:
    static Mailbox& Get() {
        static auto& mailbox = *new Mailbox;
        return mailbox;
    }

    void SetOpen(bool open) {
        const std::lock_guard guard(mLock);
        mOpen = open;
    }
    void Put(std::function<void()> call) {
        const std::lock_guard guard(mLock);
        if (mOpen) mCalls.push_back(std::move(call));
    }
    std::vector<std::function<void()>> TakeAll() {
        const std::lock_guard guard(mLock);
        return std::exchange(mCalls, {});
    }

private:
    std::mutex mLock;
    bool mOpen = false;
    std::vector<std::function<void()>> mCalls;
};

}  // namespace

// Each part may use those above it, up to its own destruction.
struct Engine::Parts {
    explicit Parts(EngineOptions& options)
        : preferences(options.folders.persistent), screen(options.screenSize, std::move(options.display)) {
        assets.Mount(std::make_shared<FolderSource>(options.folders.store));
        audio.sink = std::move(options.audio);
    }

    Preferences preferences;
    Assets assets;
    Screen screen;
    GlyphCache glyphs;
    Audio audio;
    Jobs jobs;
    Input input;
    Tweens tweens;
    Routines routines;
    Scene scene;
};

Engine::Engine(EngineOptions options)
    : mFolders(options.folders),
      mVersion(options.version),
      mHost(options.host ? options.host : std::make_shared<Host>()),
      mParts(std::make_unique<Parts>(options)) {
    Time::Restart(options.calendarStart);
    Random::Shared() = Random(options.seed);
    RegisterUiComponents();
    Mailbox::Get().SetOpen(true);
}

Engine::~Engine() {
    Mailbox::Get().SetOpen(false);
    Mailbox::Get().TakeAll();
    mParts->scene.DestroyAll();
    mParts->preferences.Commit();
}

void Engine::Step(double seconds) {
    Parts& parts = *mParts;
    Time::Advance(seconds);
    Shielded("scene load", [&] { parts.scene.AdvanceLoad(); });

    for (const auto& call : Mailbox::Get().TakeAll()) Shielded("posted call", call);
    parts.input.Dispatch();
    parts.scene.StartComponents();
    parts.scene.TickComponents();
    parts.routines.ResumeDue();
    parts.tweens.Advance();
    if (Screen::IsInvalid()) parts.scene.LayOutComponents();
    Shielded("drawing", [&] { parts.screen.DrawIfInvalid(); });
    parts.routines.ResumeAtEndOfFrame();
    parts.scene.FreeDestroyed();
    parts.preferences.Commit();
}

void Engine::Post(std::function<void()> call) { Mailbox::Get().Put(std::move(call)); }

}  // namespace engine
