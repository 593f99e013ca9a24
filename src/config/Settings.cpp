#include "config/Settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <functional>
#include <map>

#include "engine/io/Files.h"

namespace {

// Stores a value and answers null, or answers what it should have been. Messages never quote the value,
// which may be a secret.
using Reader = std::function<const char*(const toml::node&)>;
using Readers = std::map<std::string, Reader>;

template <class T, class Check>
Reader Checked(T& field, const char* expected, Check fits) {
    return [&field, expected, fits](const toml::node& node) -> const char* {
        const std::optional<T> value = node.value_exact<T>();
        if (!value || !fits(*value)) return expected;
        field = *value;
        return nullptr;
    };
}

Reader Text(std::string& field) {
    return Checked(field, "a text", [](const std::string&) { return true; });
}

Reader Switch(bool& field) {
    return Checked(field, "true or false", [](bool) { return true; });
}

Reader Url(std::string& field) {
    return Checked(field, "empty, or an address that starts with http:// or https://",
                   [](const std::string& url) {
                       return url.empty() || url.starts_with("http://") || url.starts_with("https://");
                   });
}

Reader CipherKey(std::string& field) {
    return Checked(field, "empty, or a text of 8 ASCII characters",
                   [](const std::string& key) { return key.empty() || key.size() == 8; });
}

Reader Port(int& field) {
    return [&field](const toml::node& node) -> const char* {
        const int64_t port = node.value_exact<int64_t>().value_or(0);
        if (port < 1 || port > 65535) return "a port from 1 to 65535";
        field = static_cast<int>(port);
        return nullptr;
    };
}

template <class Enum>
Reader Choice(Enum& field, const char* expected, std::map<std::string, Enum> choices) {
    return [&field, expected, choices](const toml::node& node) -> const char* {
        const auto chosen = choices.find(node.value_or(std::string()));
        if (chosen == choices.end()) return expected;
        field = chosen->second;
        return nullptr;
    };
}

Readers ReadersFor(Settings& s) {
    return {
        {"game.load_mode",
         Choice(s.game.loadMode, R"("built-in" or "packs")",
                {{"built-in", ResLoadType::Resource}, {"packs", ResLoadType::AssetBundle}})},
        {"game.type", Choice(s.game.type, R"("regular" or "debug")",
                             {{"regular", GameType::Regular}, {"debug", GameType::Debug}})},
        {"debug.play_buttons", Switch(s.debug.playButtons)},
        {"debug.test_panel", Switch(s.debug.testPanel)},
        {"gateway.origin", Url(s.gateway.origin)},
        {"gateway.main_url", Url(s.gateway.mainUrl)},
        {"gateway.resend_url", Url(s.gateway.resendUrl)},
        {"gateway.signing_constant", Text(s.gateway.signingConstant)},
        {"login_server.address", Text(s.loginServer.address)},
        {"login_server.port", Port(s.loginServer.port)},
        {"login_server.frame_key", CipherKey(s.loginServer.frameKey)},
        {"login_server.salt", Text(s.loginServer.salt)},
        {"server_presets.a.address", Text(s.serverPresets.a.address)},
        {"server_presets.a.port", Port(s.serverPresets.a.port)},
        {"server_presets.b.address", Text(s.serverPresets.b.address)},
        {"server_presets.b.port", Port(s.serverPresets.b.port)},
        {"server_presets.c.address", Text(s.serverPresets.c.address)},
        {"server_presets.c.port", Port(s.serverPresets.c.port)},
        {"server_presets.external.address", Text(s.serverPresets.external.address)},
        {"server_presets.external.port", Port(s.serverPresets.external.port)},
        {"interface_server.url", Url(s.interfaceServer.url)},
        {"interface_server.app_key", Text(s.interfaceServer.appKey)},
        {"interface_server.secret_key", Text(s.interfaceServer.secretKey)},
        {"interface_server.public_key", Text(s.interfaceServer.publicKey)},
        {"interface_server.reply_key", CipherKey(s.interfaceServer.replyKey)},
        {"sms.origin", Url(s.sms.origin)},
        {"sms.api_key", Text(s.sms.apiKey)},
        {"update.asset_url", Url(s.update.assetUrl)},
        {"update.android_package_url", Url(s.update.androidPackageUrl)},
        {"update.ios_store_url", Text(s.update.iosStoreUrl)},
        {"update.check_assets", Switch(s.update.checkAssets)},
        {"game_config.debug_origin", Url(s.gameConfig.debugOrigin)},
        {"game_config.first_origin", Url(s.gameConfig.firstOrigin)},
        {"game_config.second_origin", Url(s.gameConfig.secondOrigin)},
        {"services.address_echo_url", Url(s.services.addressEchoUrl)},
        {"services.geolocation_url", Url(s.services.geolocationUrl)},
        {"services.bank_lookup_origin", Url(s.services.bankLookupOrigin)},
        {"services.payment_page_url", Url(s.services.paymentPageUrl)},
        {"services.map_key", Text(s.services.mapKey)},
        {"services.analytics_key", Text(s.services.analyticsKey)},
    };
}

[[noreturn]] void Fail(const std::filesystem::path& file, const toml::source_region& place,
                       std::string_view problem) {
    throw SettingsError(
        fmt::format("{}:{}:{}: {}", file.string(), place.begin.line, place.begin.column, problem));
}

void ReadTable(const std::filesystem::path& file, const toml::table& table, const std::string& prefix,
               const Readers& readers) {
    for (const auto& [key, node] : table) {
        const std::string name = prefix + std::string(key.str());
        if (const auto reader = readers.find(name); reader != readers.end()) {
            if (const char* expected = reader->second(node)) {
                Fail(file, node.source(), fmt::format("{} must be {}", name, expected));
            }
            continue;
        }
        const auto member = readers.lower_bound(name + '.');
        if (member == readers.end() || !member->first.starts_with(name + '.')) {
            Fail(file, key.source(), "there is no setting named " + name);
        }
        if (!node.is_table()) Fail(file, node.source(), name + " must be a table");
        ReadTable(file, *node.as_table(), name + '.', readers);
    }
}

}  // namespace

std::string UrlAt(const std::string& origin, const std::string& path) {
    return origin.empty() ? origin : origin.substr(0, origin.find_last_not_of('/') + 1) + path;
}

void Settings::Load(const std::filesystem::path& file) {
    const auto text = std::filesystem::is_directory(file) ? std::nullopt : engine::ReadFile(file);
    if (!text) throw SettingsError(file.string() + ": cannot read the settings file");
    try {
        ReadTable(file, toml::parse(*text), "", ReadersFor(*this));
    } catch (const toml::parse_error& error) {
        Fail(file, error.source(), error.description());
    }
}

std::string Settings::Gateway::UrlOr(const std::string& given) const {
    return given.empty() ? UrlAt(origin, "/MoblieHttpReq/HandleHttpReq.do?v=") : given;
}
