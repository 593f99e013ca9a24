#include "net/update/VersionInfo.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::ElementsAre;

namespace {

TEST(VersionInfoTest, ReadsTheServersFormAndNothingElse) {
    const VersionInfo list = VersionInfo::Parse(
        "\xEF\xBB\xBF"
        R"({"Version": "1.2", "Extra": 1,
            "Configs": [{"Id": 3, "Path": "a/b.ab", "MD5": "0F", "SvrType": 2, "NSize": 9}, {"Path": null}]})");
    EXPECT_EQ(list, (VersionInfo{"1.2", {{3, "a/b.ab", "0F", SvrType::Hall, 9}, {}}}));
    EXPECT_EQ(VersionInfo::Parse(list.ToJson()), list);

    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    const std::string deep = R"({"Configs": )" + nested + "}", deepAside = R"({"Extra": )" + nested + "}";
    for (const char* damaged : {"", "<html>", "[]", R"({"Version": 1.2})", R"({"Configs": {}})",
                                R"({"Configs": [{"NSize": 1e99}]})", R"({"Configs": [{"Id": 2147483648}]})",
                                deep.c_str(), deepAside.c_str()}) {
        EXPECT_THROW(VersionInfo::Parse(damaged), VersionError) << std::string_view(damaged).substr(0, 40);
    }
    // What is not read may hold anything, even the names of what is.
    EXPECT_EQ(VersionInfo::Parse(R"({"Configs": [{"Path": "x"}], "Extra": {"Configs": [1], "Version": 2},
                                    "Version": "3", "Configs": [{"Extra": [{"Path": 1}], "Path": "a"}]})"),
              (VersionInfo{"3", {{.Path = "a"}}}));
    for (const char* misshapen :
         {R"({"Configs": [null]})", R"({"Configs": [[]]})", R"({"Configs": [1]})", R"({"Version": []})",
          R"({"Version": {}})", R"({"Configs": [{"Path": {}}]})", R"({"Configs": [{"MD5": true}]})",
          R"({"Configs": [{"SvrType": "2"}]})", R"({"Configs": [{"Id": -2147483649}]})", R"("text")"}) {
        EXPECT_THROW(VersionInfo::Parse(misshapen), VersionError) << misshapen;
    }
    // Brackets in a text are no nesting, nor is an escaped quote its end.
    const std::string text = std::string(100, '[') + R"(\")" + std::string(100, '{');
    EXPECT_EQ(VersionInfo::Parse(R"({"Version": ")" + text + R"("})").Version,
              std::string(100, '[') + '"' + std::string(100, '{'));
}

// From the start of the measure to the most that the process held meanwhile.
class ResidentPeak {
public:
    ResidentPeak() : mStart(Figure("VmRSS:")) {
        // Sets the high-water mark back to what is resident now.
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    int64_t Growth() const { return Figure("VmHWM:") - mStart; }

private:
    // In bytes.
    static int64_t Figure(const std::string& name) {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word;) {
            if (word == name) return status >> word, std::stoll(word) * 1024;
        }
        return -1;
    }

    int64_t mStart;
};

// The race detector keeps four bytes of its own beside each byte that the program touches.
#ifdef __SANITIZE_THREAD__
constexpr int64_t kTouched = 5;
#else
constexpr int64_t kTouched = 1;
#endif

// The parser keeps the brackets that it has read since the last plain value, so a run of them costs up to
// twice its text; a tree of them costs tens of times.
TEST(VersionInfoTest, ValuesThatTheListIgnoresCostLittleMoreThanTheirText) {
    for (const std::string wide : {"{}", "[]", R"("wide text")"}) {
        std::string ignored;
        while (ignored.size() < (1 << 20)) ignored += wide + ',';
        ignored += "0";
        const std::string text =
            R"({"Extra": [)" + ignored + R"(], "Configs": [{"Path": "a", "Extra": [)" + ignored + "]}]}";
        const ResidentPeak peak;
        EXPECT_EQ(VersionInfo::Parse(text), (VersionInfo{"", {{.Path = "a"}}})) << wide;
        EXPECT_LT(peak.Growth(), 3 * kTouched * std::ssize(text)) << wide;
    }
}

TEST(VersionInfoTest, ThePlanTakesWhatIsNewOrChangedInOneServerKind) {
    constexpr SvrType kHall = SvrType::Hall, kLogin = SvrType::Login;
    const AssetBundleInfo same{1, "same", "1", kHall, 1}, gone{2, "gone", "2", kHall, 2};
    const AssetBundleInfo changed{8, "changed", "new", kHall, 30}, added{9, "Same", "1", kHall, 4};
    const VersionInfo local{"1.0", {same, gone, {3, "changed", "old", kLogin, 3}}};
    const VersionInfo server{"2.0", {added, {7, "other", "5", kLogin, 5}, changed, same}};

    const UpdatePlan plan = GetUpdataConfigurationFile(local, server, kHall);
    EXPECT_THAT(plan.downloads, ElementsAre(added, changed));
    EXPECT_EQ(plan.merged, (VersionInfo{"2.0", {same, gone, {3, "changed", "new", kHall, 30}, added}}));
}

}  // namespace
