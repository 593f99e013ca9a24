// Where the application's files live on this device.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

struct Folders {
    // Read-only: what ships with the application.
    std::filesystem::path store;
    // Kept between runs. Empty keeps the preferences in memory only.
    std::filesystem::path persistent;
    // May be emptied at any time between runs.
    std::filesystem::path cache;
    // Where the user's settings file is looked for.
    std::filesystem::path settings;

    // The user's standard folders, and the store beside the running program.
    static Folders Standard(std::string_view application);
    // The same store, with everything writable under one folder.
    Folders MovedTo(const std::filesystem::path& folder) const;
};

}  // namespace engine
