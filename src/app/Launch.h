// The way from a command line to the first scene, shared by the game and the driver.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"

namespace CLI {
class App;
}

struct LaunchOptions {
    // Empty for the standard places.
    std::filesystem::path settingsFile;
    std::filesystem::path dataFolder;
    bool debug = false;

    void AddTo(CLI::App& commandLine);
    // Folders and version; the caller adds the device.
    engine::EngineOptions ForEngine() const;
};

// Lets templates name every component of the game.
void RegisterAllComponents();

// The way to the first screen failed.
struct StartFailure : std::runtime_error {
    explicit StartFailure(const std::string& why)
        : std::runtime_error("the game cannot start: " + why), cause(why) {}

    // Why, as the exception that stopped it said.
    std::string cause;
};

// With the engine running: reads the settings and goes through "Loading" to the first screen, with no game
// time passing. Throws a StartFailure when anything on that way fails, the settings file included.
void StartGame(const LaunchOptions& options);
