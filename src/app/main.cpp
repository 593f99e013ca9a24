#include <fmt/core.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <random>

#include "app/Launch.h"
#include "engine/Console.h"
#include "engine/Jobs.h"
#include "engine/Memory.h"
#include "engine/io/Assets.h"
#include "engine/render/Texture.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/sdl/Speaker.h"
#include "engine/sdl/Window.h"

using namespace engine;

#if defined(__SANITIZE_THREAD__)
// SDL shares its pixel formats between threads under a lock of its own, which the race detector cannot see.
extern "C" const char* __tsan_default_suppressions() { return "race:libSDL2-2.0.so\n"; }
#endif

namespace {

void Play(const LaunchOptions& launch) {
    ReuseFreedMemory();
    EngineOptions options = launch.ForEngine();
    auto display = std::make_unique<Window>();
    Window& window = *display;
    options.display = std::move(display);
    options.audio = OpenSpeaker();
    options.host = std::make_shared<DesktopHost>();
    options.seed = std::random_device()();

    Engine engine(std::move(options));
    try {
        window.OpenWhile("Plinkora", [&] { StartGame(launch); });
    } catch (const StartFailure& failure) {
        // Else its window would show an empty background and vanish, with the cause only on standard error.
        // The desktop's message box may lack Chinese glyphs, so it says this in English only.
        window.Alert("Plinkora", fmt::format("The game cannot start.\n\n{}", failure.cause));
        throw;
    }
    if (const auto icon = Assets::Get().Load<Texture>("Icon")) window.SetIcon(icon->Pixels());
    window.Run(engine);
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions launch;
    CLI::App commandLine("Plinkora: push the tiles until their pairs meet.");
    launch.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    int status = EXIT_SUCCESS;
    try {
        Play(launch);
    } catch (const std::exception& failure) {
        Console::Error(failure.what());
        status = EXIT_FAILURE;
    }
    Jobs::EndProcess(status);
}
