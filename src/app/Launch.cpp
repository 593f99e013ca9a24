#include "app/Launch.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/scene/Scene.h"

void LaunchOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--settings", settingsFile, "The settings file")->type_name("FILE");
    commandLine.add_option("--data-dir", dataFolder, "Where progress is kept")->type_name("DIR");
    commandLine.add_flag("--debug", debug, "Turn the debug switches on");
}

engine::EngineOptions LaunchOptions::ForEngine() const {
    engine::EngineOptions options;
    options.folders = engine::Folders::Standard("plinkora");
    if (!dataFolder.empty()) options.folders = options.folders.MovedTo(dataFolder);
    options.version = PLINKORA_VERSION;
    return options;
}

void RegisterAllComponents() {}

void StartGame(const LaunchOptions&) {
    RegisterAllComponents();
    engine::Scene::Get().LoadNow("Loading");
}
