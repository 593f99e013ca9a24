// The version file, which lists what an asset server offers or what a device holds, and the comparison of
// two.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/Modes.h"

struct VersionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One downloadable file.
struct AssetBundleInfo {
    int32_t Id = 0;
    // Below the platform folder, with "/". It identifies the entry.
    std::string Path;
    std::string MD5;
    ::SvrType SvrType = ::SvrType::Null;
    int32_t NSize = 0;

    // Whether the path names a file of its own inside the platform folder.
    bool HasSafePath() const;
    // `digest` in the form of ContentDigest.
    bool HasDigest(std::string_view digest) const;

    bool operator==(const AssetBundleInfo&) const = default;
};

struct VersionInfo {
    static constexpr auto kFileName = "Config.txt";

    std::string Version;
    std::vector<AssetBundleInfo> Configs;

    // Throws VersionError for anything but such a record in JSON. A field that is left out keeps its default.
    static VersionInfo Parse(std::string_view json);
    std::string ToJson() const;
    // The same text in pieces, so that a long list need not be held whole.
    void WriteJson(const std::function<void(std::string_view)>& write) const;

    bool operator==(const VersionInfo&) const = default;
};

// What it takes to bring the files of one server kind up to date.
struct UpdatePlan {
    std::vector<AssetBundleInfo> downloads;
    // Entries without a safe path. They are neither downloaded nor merged.
    std::vector<AssetBundleInfo> refused;
    // The second and later entries for a path that the kind lists already. One file cannot hold two
    // contents, so a list with any is not to be followed; they are neither downloaded nor merged.
    std::vector<AssetBundleInfo> repeated;
    // The local list once every download is stored.
    VersionInfo merged;
};

UpdatePlan GetUpdataConfigurationFile(const VersionInfo& local, const VersionInfo& server, SvrType type);

// In lower-case hexadecimal, as an entry's `MD5`.
std::string ContentDigest(std::string_view content);
// The same for the raw bytes of a digest.
std::string DigestText(std::string_view digest);
