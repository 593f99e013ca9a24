/*
 * Checks how stored preferences read back after a restart, under another type, and when the stored
 * text is damaged.
 */
#include <nlohmann/json.hpp>

#include "support/EngineTest.h"
#include "util/PlayerPrefsHelper.h"

using Prefs = PlayerPrefsHelper;

namespace {

using PlayerPrefsTest = EngineTest;
using Numbers = std::vector<int>;

TEST_F(PlayerPrefsTest, ValuesAreStoredInTheirPlainFormsAndOutlastTheRun) {
    Prefs::SaveBool("flag", true);
    Prefs::SaveInt("two", 2);
    Prefs::SaveObj("list", Numbers{1, 2});
    RestartEngine();

    EXPECT_EQ(Prefs::GetInt("flag"), 1);
    // A stored 2 does not count as true, and since the key exists the default is not used either.
    EXPECT_FALSE(Prefs::GetBool("two", true));
    EXPECT_TRUE(Prefs::GetBool("absent", true));
    EXPECT_FALSE(Prefs::HasKey("absent"));
    EXPECT_EQ(Prefs::GetString("list"), "[1,2]");
    EXPECT_EQ(Prefs::GetObj("list", Numbers{9}), (Numbers{1, 2}));
}

TEST_F(PlayerPrefsTest, ADamagedRecordReadsAsTheDefaultAndIsKept) {
    const std::pair<const char*, const char*> kCases[] = {
        {"[1,2", "list.damaged"},
        {R"([1,"two"])", "list.damaged2"},
    };
    for (const auto& [text, spare] : kCases) {
        Prefs::SaveString("list", text);
        // The second read must not log the damage again.
        for (int read = 0; read < 2; ++read) EXPECT_EQ(Prefs::GetObj("list", Numbers{9}), Numbers{9});
        EXPECT_EQ(mLog.Take("list is damaged"), 1);
    }
    // The second spare gets a number so that the first keeps its text.
    for (const auto& [text, spare] : kCases) EXPECT_EQ(Prefs::GetString(spare), text);
}

}  // namespace
