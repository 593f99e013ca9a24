// Builds the folder that an asset server serves: `plinkora-packs site`. docs/UPDATES.md has the steps.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/io/Folders.h"
#include "net/update/UpdateHelper.h"
#include "packs/PackBuilder.h"

int main(int argc, char** argv) {
    std::filesystem::path site;
    std::filesystem::path store = engine::Folders::Standard("plinkora").store;
    std::string version = PLINKORA_VERSION;
    std::vector<std::string> platforms = {"Android", "IPhone", "Windows"};
    int serverKind = static_cast<int>(SvrType::Hall);

    CLI::App options("Builds Plinkora's content packs and their version file, for any static web server.");
    options.add_option("site", site, "The folder to write")->required();
    options.add_option("--store", store, "The assets to pack; by default the built ones")
        ->check(CLI::ExistingDirectory);
    options.add_option("--version", version, "A higher last number than the game's asks for a new game")
        ->capture_default_str();
    // The check takes its copy before the arguments are parsed, so the three defaults are also the
    // only names accepted.
    options.add_option("--platform", platforms, "Desktops use Windows")
        ->check(CLI::IsMember(std::vector(platforms)))
        ->capture_default_str();
    options.add_option("--server-kind", serverKind, "1: login, 2: hall")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    try {
        // A version that no game could read is refused here.
        int first = 0, last = 0;
        // The two numbers are not used again; the call matters for its exception, which comes
        // before the store is read or anything is written.
        UpdateHelper::GetVersion(version, first, last);

        // The packs are built once, so all platform folders get the same bytes.
        const FileSet packs = BuildPacks(ReadStore(store), version, static_cast<SvrType>(serverKind));
        for (const std::string& platform : platforms) {
            // A failure here leaves the platforms before it written, and the exit code is 1.
            WritePacks(packs, site / platform);
            // The count takes in the manifest, the scenes and the version file: ten asset packs
            // print as 13 files.
            fmt::print("{}: {} files\n", (site / platform).string(), packs.size());
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
