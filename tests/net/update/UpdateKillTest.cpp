// PLINKORA_KILLS sets the number of kills and PLINKORA_SEED the seed of their moments.

#include <cerrno>
#include <csignal>

#include "config/Settings.h"
#include "engine/Random.h"
#include "engine/io/Files.h"
#include "net/update/UpdateHelper.h"
#include "resources/PathTool.h"
#include "support/EngineTest.h"
#include "support/Kill.h"
#include "support/WebServer.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;
using namespace std::string_literals;

namespace {

struct RoutineHost : Component {};

int FromEnvironment(const char* variable, int otherwise) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : otherwise;
}

std::string File(const std::string& name) { return PathTool::GetPersistentDataPath() + "/" + name; }

class UpdateKillTest : public EngineTest {
protected:
    UpdateKillTest() : EngineTest([](EngineOptions& options) { options.version = "1.0.3"; }) {}

    // Version n changes two files to n and leaves one as it was. The server lives here, so that the test's
    // own process starts no thread that a fork would lose.
    [[noreturn]] void UpdateUntilKilled(int from, bool swapInOneStep, int microseconds) {
        if (!swapInOneStep) {
            gSwapNames = [](const char*, const char*) {
                errno = EINVAL;
                return -1;
            };
        }
        SimpleRoutineMgr::Ins().SetBehaviour(Node::Create("host")->Add<RoutineHost>());
        WebServer server;
        Settings::Ins().update.assetUrl = server.Url();
        UpdateHelper& updater = UpdateHelper::Ins();
        KillIn(microseconds);
        for (int version = from + 1;; ++version) {
            VersionInfo list{"2.0.3"};
            for (const auto& [name, bytes] : {std::pair{"a", std::to_string(version)},
                                              {"b/c", std::to_string(version)},
                                              {"kept", std::string("k")}}) {
                server.Serve("/Windows/"s + name, bytes);
                list.Configs.push_back({0, name, ContentDigest(bytes), SvrType::Hall, int32_t(bytes.size())});
            }
            server.Serve("/Windows/Config.txt", list.ToJson());
            updater.StopUpdateAssets();
            updater.LoaclVersion = updater.SvrVersion = std::nullopt;
            bool done = false;
            updater.CheckAsset(
                SvrType::Hall, {}, [&](UpdateResult) { done = true; }, -1);
            if (!AwaitWorkers([&] { return Step(), done; })) std::abort();
        }
    }
};

// The version that the files on the device are, checked against their version file; 0 before the first.
int VersionOnDevice() {
    const auto text = ReadFile(File(UpdateHelper::ConfigName));
    if (!text) {
        EXPECT_FALSE(std::filesystem::exists(File("a")));
        return 0;
    }
    for (const AssetBundleInfo& entry : VersionInfo::Parse(*text).Configs) {
        const auto bytes = ReadFile(File(entry.Path));
        EXPECT_TRUE(bytes && ContentDigest(*bytes) == entry.MD5) << entry.Path;
    }
    EXPECT_EQ(ReadFile(File("a")), ReadFile(File("b/c")));
    return std::stoi(ReadFile(File("a")).value_or("-1"));
}

TEST_F(UpdateKillTest, AKillAtAnyMomentOfAnUpdateLeavesTheOldVersionOrTheNew) {
    Random random(FromEnvironment("PLINKORA_SEED", 1));
    int before = 0;
    // By whether folders were swapped in one step, since each way must land versions. A busy machine lands
    // few before each kill, so a way that has landed none yet is given more.
    int landed[2] = {};
    const int kills = FromEnvironment("PLINKORA_KILLS", 20);
    for (int kill = 0; kill < kills || (kill < 3 * kills && !(landed[true] && landed[false])); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const bool swapInOneStep = kill % 2 == 0;
        const int microseconds = random.Range(1, 200000);
        ASSERT_EXIT(UpdateUntilKilled(before, swapInOneStep, microseconds), testing::KilledBySignal(SIGKILL),
                    "");
        // As the game's start does.
        UpdateHelper::RecoverStagedUpdate();
        const int after = VersionOnDevice();
        EXPECT_GE(after, before);
        landed[swapInOneStep] += after - before;
        before = after;
    }
    std::cout << "versions that landed: " << landed[true] << " swapped in one step, " << landed[false]
              << " by renames\n";
    EXPECT_GT(landed[true], 0);
    EXPECT_GT(landed[false], 0);
}

}  // namespace
