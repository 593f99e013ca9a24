// The built programs, run as a user would run them.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/Files.h"
#include "support/TempFolder.h"

using testing::HasSubstr;

namespace {

class ProgramTest : public testing::Test {
protected:
    // Runs a shell script in the test's folder, with the programs on its path, and answers its exit code.
    int Run(const std::string& script, bool withDisplay = false) {
        engine::WriteFile(mFolder / "script", script);
        // The system's display and graphics libraries leak, and are not ours to judge.
        const std::string command = fmt::format(
            "cd '{}' && PATH='{}':$PATH ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none "
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR {} timeout 120 bash "
            "script >out 2>log",
            mFolder.Path().string(), std::filesystem::read_symlink("/proc/self/exe").parent_path().string(),
            withDisplay ? "xvfb-run -a -s '-noreset -screen 0 600x1067x24'" : "");
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    }
    std::string Read(const std::string& name) const { return engine::ReadFile(mFolder / name).value_or(""); }

    TempFolder mFolder;
};

TEST_F(ProgramTest, WithoutADisplayItSaysSoInOneLine) {
    EXPECT_EQ(Run("plinkora --data-dir data"), 1);
    EXPECT_THAT(Read("log"), testing::MatchesRegex("error: [^\n]*set DISPLAY[^\n]*\n"));
}

TEST_F(ProgramTest, AWindowTakesAClickRefusesASecondCopyAndSavesWhenToldToEnd) {
    // The click is on the consent screen's agree button, and is repeated until its answer is stored.
    const int code = Run(R"(
        plinkora --data-dir data &
        until grep -aqs UserID data/preferences.db-wal; do xdotool mousemove 400 800 click 1 sleep 0.1; done
        plinkora --data-dir data 2>second && exit 9
        kill -TERM $! && wait $! || exit
        echo pref PrivacyAgreementDeclared | plinkora-drive --data-dir data)",
                         /*withDisplay=*/true);
    EXPECT_EQ(code, 0) << Read("log");
    EXPECT_THAT(Read("log"), HasSubstr("warning: playing silently"));
    EXPECT_THAT(Read("second"), HasSubstr("another copy of the game"));
    EXPECT_EQ(Read("out"), "{\"value\":1}\n");
}

TEST_F(ProgramTest, TheDriverAnswersEveryLineWithOneOfJson) {
    ASSERT_EQ(
        Run(R"(printf '%s\n' 'wait 0.5' 'down 1' dance 'pref nothing' 'shot a.png' tree | plinkora-drive --data-dir data)"),
        0);
    std::vector<nlohmann::json> answers;
    std::istringstream lines(Read("out"));
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));

    ASSERT_EQ(answers.size(), 6);
    EXPECT_EQ(answers[0].dump(), R"({"ok":true})");
    EXPECT_TRUE(answers[1].contains("error") && answers[2].contains("error"));
    EXPECT_EQ(answers[3].dump(), R"({"value":null})");
    EXPECT_TRUE(Read("a.png").starts_with("\x89PNG"));
    EXPECT_THAT(answers[5].dump(), HasSubstr(R"({"path":"Main/Canvas3","rect":[0.0,0.0,720.0,1280.0]})"));
}

}  // namespace
