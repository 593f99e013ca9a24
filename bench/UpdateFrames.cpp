// The hot update from a loopback server, as the player goes through it: the longest turn of the engine's
// loop, the time of the whole update, and the most memory that the process held beyond what it held at its
// start, the server's copies of what it offers among it.
// update-frames site STORE: the packs built from the store, onto an empty device.
// update-frames long: 100,000 files on the device, of which the server changes a few.
// update-frames wide {}|[]: a list of 16 MiB, nearly all of it values that the update ignores.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>

#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/scene/Node.h"
#include "net/update/UpdateHelper.h"
#include "packs/PackBuilder.h"
#include "resources/PathTool.h"
#include "support/TempFolder.h"
#include "support/WebServer.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFolders = 100, kFilesInAFolder = 1000, kChanged = 46;
constexpr size_t kWidestList = 16 << 20;

struct RoutineHost : Component {};

// In bytes, from /proc/self/status.
int64_t Figure(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == name) return status >> word, std::stoll(word) * 1024;
    }
    return -1;
}

class Bench {
public:
    Bench() {
        SimpleRoutineMgr::Ins().SetBehaviour(Node::Create("host")->Add<RoutineHost>());
        Settings::Ins().update.assetUrl = mServer.Url();
    }

    void Serve(const std::string& name, std::string bytes) {
        mServer.Serve("/Windows/" + name, std::move(bytes));
    }
    static fs::path File(const std::string& name) { return PathTool::GetPersistentDataPath() + "/" + name; }

    // Runs the update to its end and prints the figures.
    void Run(const std::string& name) {
        bool done = false;
        const Clock::time_point begun = Clock::now();
        UpdateHelper::Ins().CheckAsset(
            SvrType::Hall, {}, [&](UpdateResult) { done = true; }, -1);
        double longest = 0;
        while (!done) {
            const Clock::time_point before = Clock::now();
            mEngine.Step(kFrame);
            longest =
                std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        }
        const double whole = std::chrono::duration<double>(Clock::now() - begun).count();
        fmt::print("{}: longest frame {:.1f} ms, whole update {:.2f} s, peak {:.0f} MB over the start\n",
                   name, longest, whole, (Figure("VmHWM:") - mStart) / 1e6);
    }

private:
    int64_t mStart = Figure("VmRSS:");
    TempFolder mFolder;
    Engine mEngine{{.folders = Folders::Standard("plinkora").MovedTo(mFolder.Path()), .version = "1.0.3"}};
    WebServer mServer;
};

void Site(Bench& bench, const fs::path& store) {
    const FileSet packs = BuildPacks(ReadStore(store), "1.0.3");
    for (const auto& [name, bytes] : packs) bench.Serve(name, bytes);
    bench.Run(fmt::format("a site of {} files", packs.size() - 1));
}

// The lists are written as text, so that the bench itself holds no more than the server does.
void Long(Bench& bench) {
    std::string local = R"({"Version": "1.0.3", "Configs": [)",
                offered = R"({"Version": "2.0.3", "Configs": [)";
    const auto add = [](std::string& list, const std::string& path, const std::string& bytes) {
        fmt::format_to(std::back_inserter(list),
                       R"({{"Path": "{}", "MD5": "{}", "SvrType": 2, "NSize": {}}},)", path,
                       ContentDigest(bytes), bytes.size());
    };
    for (int folder = 0; folder < kFolders; ++folder) {
        for (int file = 0; file < kFilesInAFolder; ++file) {
            const std::string path = fmt::format("packs{:03}/asset-of-the-game-{:04}.ab", folder, file);
            const std::string bytes = fmt::format("{}/{}", folder, file), changed = bytes + " changed";
            const bool changes =
                (folder * kFilesInAFolder + file) % (kFolders * kFilesInAFolder / kChanged) == 0;
            WriteFile(bench.File(path), bytes);
            add(local, path, bytes);
            add(offered, path, changes ? changed : bytes);
            if (changes) bench.Serve(path, changed);
        }
    }
    local.back() = offered.back() = ']';
    WriteFile(bench.File(UpdateHelper::ConfigName), local + "}");
    bench.Serve(UpdateHelper::ConfigName, offered + "}");
    local = offered = {};
    bench.Run(fmt::format("{} entries", kFolders * kFilesInAFolder));
}

void Wide(Bench& bench, const std::string& ignored) {
    std::string list = R"({"Version": "2.0.3", "Configs": [{"Path": "a", "MD5": ")" + ContentDigest("a") +
                       R"(", "SvrType": 2}], "Extra": [)";
    while (list.size() + ignored.size() + 3 < kWidestList) list += ignored + ',';
    list += "0]}";
    bench.Serve(UpdateHelper::ConfigName, std::move(list));
    bench.Serve("a", "a");
    bench.Run(fmt::format("16 MiB of ignored {}", ignored));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Bench bench;
    if (arguments.size() == 2 && arguments[0] == "site") {
        Site(bench, arguments[1]);
    } else if (arguments.size() == 1 && arguments[0] == "long") {
        Long(bench);
    } else if (arguments.size() == 2 && arguments[0] == "wide") {
        Wide(bench, arguments[1]);
    } else {
        std::cerr << "usage: update-frames site STORE | long | wide {}|[]\n";
        return 2;
    }
}
