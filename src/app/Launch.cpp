#include "app/Launch.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/DesktopMethods.h"
#include "app/DoubleExitGameBehaviour.h"
#include "app/GlobalInitMgrBehaviour.h"
#include "app/LoadingInitMgrBehaviour.h"
#include "app/LoginInitMgrBehaviour.h"
#include "config/Settings.h"
#include "engine/Console.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/GameComponents.h"
#include "net/update/UpdateHelper.h"
#include "platform/PlatformComponents.h"
#include "toolkit/ToolkitComponents.h"

using namespace engine;

namespace {

// A file that was asked for must exist; the standard one need not.
void LoadSettings(const LaunchOptions& options) {
    Settings& settings = Settings::Ins();
    const std::filesystem::path standard = Engine::Get().GetFolders().settings / "plinkora.toml";
    if (!options.settingsFile.empty()) {
        settings.Load(options.settingsFile);
    } else if (std::filesystem::exists(standard)) {
        settings.Load(standard);
    }
    if (options.debug) settings.debug = {.playButtons = true, .testPanel = true};
}

// The engine logs what a component throws and goes on, but a game that is half set up must not.
template <class Step>
void RunStartStep(Step step) {
    const int failuresBefore = Console::FailureCount();
    step();
    if (Console::FailureCount() != failuresBefore) throw StartFailure(Console::LastFailure());
}

}  // namespace

void LaunchOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--settings", settingsFile, "The settings file")->type_name("FILE");
    commandLine.add_option("--data-dir", dataFolder, "Where progress is kept")->type_name("DIR");
    commandLine.add_flag("--debug", debug, "Turn the debug switches on");
}

EngineOptions LaunchOptions::ForEngine() const {
    EngineOptions options;
    options.folders = Folders::Standard("plinkora");
    if (!dataFolder.empty()) options.folders = options.folders.MovedTo(dataFolder);
    options.version = PLINKORA_VERSION;
    return options;
}

void RegisterAllComponents() {
    RegisterToolkitComponents();
    RegisterGameComponents();
    RegisterPlatformComponents();

    RegisterComponent<DoubleExitGameBehaviour>("DoubleExitGameBehaviour");
    RegisterComponent<GlobalInitMgrBehaviour>("GlobalInitMgrBehaviour");
    RegisterComponent<LoadingInitMgrBehaviour>("LoadingInitMgrBehaviour");
    RegisterComponent<LoginInitMgrBehaviour>("LoginInitMgrBehaviour");
}

void StartGame(const LaunchOptions& options) {
    try {
        // Before anything reads the downloaded files.
        RunStartStep([] {
            try {
                UpdateHelper::RecoverStagedUpdate();
            } catch (const std::system_error& failure) {
                Console::Error(failure.what());
            }
        });
        LoadSettings(options);
        OfferDesktopMethods();
        RegisterAllComponents();
        RunStartStep([] { Scene::Get().LoadNow("Loading"); });
        // The first frame shows the loading screen, which asks for "Login"; the second enters that scene.
        for (int frame = 0; frame < 2; ++frame) RunStartStep([] { Engine::Get().Step(0); });
    } catch (const StartFailure&) {
        throw;
    } catch (const std::exception& failure) {
        // A damaged settings file, say: the player must hear of it the same way.
        throw StartFailure(failure.what());
    }
}
