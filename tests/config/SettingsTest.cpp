/*
 * Checks how a TOML settings file is read, and how a mistake in one becomes a SettingsError that
 * says where it lies. Cases write a short text to a temporary folder and load it into the one
 * Settings object that the program shares, so each load works on whatever was left there before.
 */
#include "config/Settings.h"

#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/ProjectFile.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class SettingsTest : public testing::Test {
protected:
    void Load(const std::string& text) {
        engine::WriteFile(mFolder / "mine.toml", text);
        mSettings.Load(mFolder / "mine.toml");
    }

    TempFolder mFolder;
    Settings& mSettings = Settings::Ins();
};

TEST_F(SettingsTest, TheExampleLoadsAndLeavesTheGameOffline) {
    // Both values are set away from what is expected, so the checks can pass only if loading
    // replaces them.
    mSettings.debug.playButtons = true;
    mSettings.gateway.origin = "https://example.org";
    mSettings.Load(ProjectFile("plinkora.example.toml"));
    EXPECT_FALSE(mSettings.debug.playButtons);
    EXPECT_EQ(mSettings.gateway.MainUrl(), "");
}

TEST_F(SettingsTest, TakesOverWhatTheFileGives) {
    // The dotted keys stand before [gateway], since TOML would read them as part of that table
    // after it.
    Load(R"(
        game.load_mode = "packs"
        server_presets.b = { address = "preset", port = 7 }
        [gateway]
        origin = "http://gate:81/"
        resend_url = "https://spare/?v="
    )");
    EXPECT_EQ(mSettings.game.loadMode, ResLoadType::AssetBundle);
    EXPECT_EQ(mSettings.serverPresets.b.port, 7);
    // The text names no login server, so this is the value that stands without one.
    EXPECT_EQ(mSettings.loginServer.port, 6101);
    // The slash that ends the origin is not doubled when the path is joined on, while a resend
    // address is taken whole.
    EXPECT_EQ(mSettings.gateway.MainUrl(), "http://gate:81/MoblieHttpReq/HandleHttpReq.do?v=");
    EXPECT_EQ(mSettings.gateway.ResendUrl(), "https://spare/?v=");
}

TEST_F(SettingsTest, AMistakeNamesTheFileAndThePlace) {
    // Lines and columns count from 1. An unknown name is reported where the name starts, a wrong
    // value where the value starts: in "gateway = 1" that is column 11.
    const std::pair<const char*, const char*> kCases[] = {
        {"\n[gateway\n", "mine.toml:2:"},
        {"[gateway]\norign = ''", "mine.toml:2:1: there is no setting named gateway.orign"},
        {"[gate]", "mine.toml:1:2: there is no setting named gate"},
        {"gateway = 1", "mine.toml:1:11: gateway must be a table"},
        {"[gateway]\norigin = 'gate:81'", "mine.toml:2:10: gateway.origin must be empty, or an address"},
        {"debug.test_panel = 1", "mine.toml:1:20: debug.test_panel must be true or false"},
        {"login_server.port = 65536", "login_server.port must be a port"},
        {"login_server.frame_key = 'short'", "login_server.frame_key must be empty, or a text of 8"},
        {"game.type = 'other'", R"(game.type must be "regular" or "debug")"},
    };
    for (const auto& mistake : kCases) {
        EXPECT_THAT([&] { Load(mistake.first); }, ThrowsMessage<SettingsError>(HasSubstr(mistake.second)));
    }
    EXPECT_THAT([&] { mSettings.Load(mFolder / "absent.toml"); },
                ThrowsMessage<SettingsError>(HasSubstr("absent.toml: cannot read")));
}

}  // namespace
