/*
 * Exercises files and folders on the real disk: a partial file beside a rival for the same name,
 * and two folders trading places, even when the process is killed halfway. A version writes its
 * own name into each of its files, so reading a folder back tells both which version it holds and
 * whether it is a mix. The fixture swaps the global gSwapNames for one that fails, which makes
 * ExchangePaths do without a swap in one step, and its destructor puts the system's back.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <csignal>
#include <optional>

#include "engine/Random.h"
#include "engine/io/PartialFile.h"
#include "support/Kill.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A version is whole when each of its files tells its name.
void WriteVersion(const fs::path& folder, const std::string& name) {
    for (const char* file : {"a", "b/c", "d"}) WriteFile(folder / file, name);
}

std::optional<std::string> WholeVersionIn(const fs::path& folder) {
    const auto first = ReadFile(folder / "a");
    for (const char* file : {"b/c", "d"}) {
        if (ReadFile(folder / file) != first) return std::nullopt;
    }
    return first;
}

class FilesTest : public testing::Test {
protected:
    ~FilesTest() override { gSwapNames = mSystemSwap; }

    // As a file system that cannot swap two names answers.
    void CannotSwap(int error) {
        // Static, so that the lambda captures nothing and can stand as a plain function.
        static int answer;
        answer = error;
        gSwapNames = [](const char*, const char*) {
            errno = answer;
            return -1;
        };
    }

    TempFolder mFolder;
    const fs::path mLive = mFolder / "live", mNext = mFolder / "next";
    const SwapNames mSystemSwap = gSwapNames;
};

TEST_F(FilesTest, AFileThatIsGivenUpSparesAnotherWrittenForTheSameName) {
    std::optional<PartialFile> stopped(std::in_place, mFolder / "a");
    stopped->Write("old");
    PartialFile current(mFolder / "a");
    current.Write("new");
    // Given up while the other is still open; the count of 1 below shows that neither leaves a
    // partial file behind.
    stopped.reset();
    current.Commit();
    EXPECT_EQ(ReadFile(mFolder / "a"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder.Path()), {}), 1);
}

TEST_F(FilesTest, WithoutASwapInOneStepTwoFoldersStillTradePlaces) {
    for (const int error : {EINVAL, ENOSYS}) {
        CannotSwap(error);
        fs::remove_all(mLive);
        WriteVersion(mNext, "first");
        // Nothing is at the live name yet, so this exchange is a plain move and leaves no next
        // folder.
        ExchangePaths(mLive, mNext);
        EXPECT_EQ(WholeVersionIn(mLive), "first") << error;
        EXPECT_FALSE(fs::exists(mNext)) << error;

        WriteVersion(mNext, "second");
        ExchangePaths(mLive, mNext);
        EXPECT_EQ(WholeVersionIn(mLive), "second") << error;
        EXPECT_EQ(WholeVersionIn(mNext), "first") << error;
        EXPECT_EQ(std::distance(fs::directory_iterator(mFolder.Path()), {}), 2) << error;
    }
}

TEST_F(FilesTest, AKillDuringAnExchangeWithoutASwapInOneStepLeavesOneVersionWhole) {
    CannotSwap(EINVAL);
    Random random(7);
    WriteVersion(mLive, "0");
    for (int kill = 0; kill < 40; ++kill) {
        const std::string before = *WholeVersionIn(mLive);
        // Runs in the death test's child process: its changes to the disk outlast it, its
        // variables do not, so each round reads the version it starts from off the disk.
        const auto exchangeUntilKilled = [&](int microseconds) {
            KillIn(microseconds);
            for (int version = std::stoi(before) + 1;; ++version) {
                fs::remove_all(mNext);
                WriteVersion(mNext, std::to_string(version));
                ExchangePaths(mLive, mNext);
            }
        };
        EXPECT_EXIT(exchangeUntilKilled(random.Range(1, 3000)), testing::KilledBySignal(SIGKILL), "");

        // The kill may fall between the steps of an exchange, so the live folder is judged only
        // after recovery. The next folder may be half written and is not checked.
        RecoverExchange(mLive, mNext);
        const auto after = WholeVersionIn(mLive);
        ASSERT_TRUE(after) << "kill " << kill;
        EXPECT_GE(std::stoi(*after), std::stoi(before)) << "kill " << kill;
        EXPECT_FALSE(fs::exists(mLive.string() + kAsideSuffix)) << "kill " << kill;
    }
}

}  // namespace
