/*
 * Chooses the application's folders from the environment and from where the running program lies;
 * it only builds paths and creates none of them.
 */
#include "engine/io/Folders.h"

#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path UserFolder(const char* variable, const char* belowHome) {
    // An unset, empty or relative value falls through to the home folder.
    if (const char* set = std::getenv(variable); set && *set == '/') return set;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome;
}

// Beside the program in a build folder, and one level up once installed.
fs::path FindStore(std::string_view application) {
    // For /opt/x/bin/game and the application "game", this tries /opt/x/bin/share/game, then
    // settles on /opt/x/share/game without checking that it exists.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = folder / "share" / application;
    return fs::exists(beside) ? beside : folder.parent_path() / "share" / application;
}

}  // namespace

Folders Folders::Standard(std::string_view application) {
    return {.store = FindStore(application),
            .persistent = UserFolder("XDG_DATA_HOME", ".local/share") / application,
            .cache = UserFolder("XDG_CACHE_HOME", ".cache") / application,
            .settings = UserFolder("XDG_CONFIG_HOME", ".config") / application};
}

Folders Folders::MovedTo(const fs::path& folder) const {
    // Made absolute so that a later change of the working directory does not move the files.
    const fs::path absolute = fs::absolute(folder);
    return {.store = store, .persistent = absolute, .cache = absolute / "cache", .settings = absolute};
}

}  // namespace engine
