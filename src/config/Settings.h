// What a deployment chooses: every endpoint, key and debug switch, as plinkora.example.toml explains them.
// Endpoints and keys are empty unless the settings file gives them, and an empty endpoint is never dialled.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "config/Modes.h"
#include "util/Singleton.h"

// Names the file and the place in it.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An origin, with or without its closing "/", and a path. No origin gives no URL.
std::string UrlAt(const std::string& origin, const std::string& path);

struct ServerAddress {
    std::string address;
    int port = 6101;
};

class Settings : public Singleton<Settings> {
public:
    // Takes over the values that the file gives. Throws for a file that cannot be read, a value of the wrong
    // kind and a key that is not known.
    void Load(const std::filesystem::path& file);

    struct {
        ResLoadType loadMode = ResLoadType::Resource;
        GameType type = GameType::Regular;
    } game;

    struct {
        bool playButtons = false;
        bool testPanel = false;
    } debug;

    struct Gateway {
        std::string origin;
        std::string mainUrl, resendUrl;
        std::string signingConstant;

        // What a frame's hex text is appended to: the URL that is set, else the one at the origin, else
        // empty.
        std::string MainUrl() const { return UrlOr(mainUrl); }
        std::string ResendUrl() const { return UrlOr(resendUrl); }

    private:
        std::string UrlOr(const std::string& given) const;
    } gateway;

    struct : ServerAddress {
        std::string frameKey;
        std::string salt;
    } loginServer;

    // The rows of the debug pop-up that switches the login server.
    struct {
        ServerAddress a, b, c, external;
    } serverPresets;

    struct {
        std::string url;
        std::string appKey;
        std::string secretKey;
        std::string publicKey;
        std::string replyKey;
    } interfaceServer;

    struct {
        std::string origin;
        std::string apiKey;
    } sms;

    struct {
        std::string assetUrl;
        std::string androidPackageUrl;
        std::string iosStoreUrl;
        bool checkAssets = false;
    } update;

    struct {
        std::string debugOrigin;
        std::string firstOrigin;
        std::string secondOrigin;
    } gameConfig;

    struct {
        std::string addressEchoUrl;
        std::string geolocationUrl;
        std::string bankLookupOrigin;
        std::string paymentPageUrl;
        std::string mapKey;
        std::string analyticsKey;
    } services;
};
