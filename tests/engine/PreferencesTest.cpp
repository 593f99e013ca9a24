/*
 * Puts a Preferences store through a killed process, a damaged file, a full disk and a folder that
 * cannot be made. Values are set in memory and reach the disk through Commit, so most checks open
 * a second Preferences on the same folder to see what was really stored. Taking messages from the
 * log watch checks how often each failure was reported.
 */
#include "engine/io/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/io/Files.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class PreferencesTest : public testing::Test {
protected:
    LogWatch mLog;
    TempFolder mFolder;
};

TEST_F(PreferencesTest, AKilledProcessLeavesItsLastCommitWhole) {
    // Runs in the child process that EXPECT_EXIT starts, so the kill spares the test itself.
    // SIGKILL lets no destructor run, so level 8, set after the last commit, must be lost.
    const auto playAndDie = [&] {
        Preferences preferences(mFolder.Path());
        preferences.Set("gone", 1);
        preferences.Commit();
        preferences.RemoveAll();
        preferences.Set("level", 7);
        preferences.Set("volume", 1.0f);
        // The length is given because the text holds a zero byte: two digits, the zero and three
        // bytes of UTF-8 make 6.
        preferences.Set("name'; --", std::string("12\0花", 6));
        preferences.Commit();
        preferences.Set("level", 8);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Preferences preferences(mFolder.Path());
    EXPECT_FALSE(preferences.Has("gone"));
    EXPECT_EQ(preferences.GetInt("level"), 7);
    EXPECT_EQ(preferences.GetFloat("volume"), 1.0f);
    // A float read as an int gives the fallback, not a converted 1.
    EXPECT_EQ(preferences.GetInt("volume", -1), -1);
    EXPECT_EQ(preferences.GetString("name'; --"), std::string("12\0花", 6));
}

TEST_F(PreferencesTest, ADamagedStoreIsMovedAsideNeverOverwritten) {
    for (const std::string number : {"1", "2"}) {
        const std::string rubbish = std::string(200, 'x') + number;
        WriteFile(mFolder / "preferences.db", rubbish);
        Preferences preferences(mFolder.Path());
        preferences.Set("level", 1);
        preferences.Commit();
        EXPECT_EQ(mLog.Take("damaged"), 1);
        EXPECT_EQ(ReadFile(mFolder / ("preferences.db.damaged-" + number)), rubbish);
    }
    EXPECT_EQ(Preferences(mFolder.Path()).GetInt("level"), 1);
}

TEST_F(PreferencesTest, AFullDiskGivesOneErrorAndLosesNothingOnceThereIsRoom) {
    {
        Preferences preferences(mFolder.Path());
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0; keeping the hard one lets the usual limit be restored.
        const rlimit none{0, usual.rlim_max};
        // By default this signal ends the process; ignored, it leaves the write to fail with an
        // error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
        for (const int level : {1, 2}) {
            preferences.Set("level", level);
            preferences.Commit();
        }
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(mLog.Take("progress cannot be saved"), 1);

        // Level is not set again, so the 2 read back below must have survived the failed commits.
        preferences.Set("other", 1);
        preferences.Commit();
    }
    EXPECT_EQ(Preferences(mFolder.Path()).GetInt("level"), 2);
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeLeavesPlayInMemory) {
    WriteFile(mFolder / "file", "");
    Preferences preferences(mFolder / "file" / "below");
    preferences.Set("level", 3);
    preferences.Commit();
    EXPECT_EQ(preferences.GetInt("level"), 3);
    EXPECT_EQ(mLog.Take("progress cannot be saved"), 1);
}

}  // namespace
