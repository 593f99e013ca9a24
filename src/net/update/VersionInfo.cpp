#include "net/update/VersionInfo.h"

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/io/Files.h"
#include "engine/io/JsonNesting.h"
#include "resources/text/TextValues.h"
#include "util/Md5.h"
#include "util/StringUtils.h"

using Json = nlohmann::json;
using Vorn::Utilities::StringUtils;

namespace {

[[noreturn]] void Fail(const std::string& problem) {
    throw VersionError(std::string(VersionInfo::kFileName) + ": " + problem);
}

// Null when it is left out.
const Json* Member(const Json& record, const char* name) {
    if (!record.is_object()) Fail("expected an object");
    const auto found = record.find(name);
    return found == record.end() || found->is_null() ? nullptr : &*found;
}

std::string TextOf(const Json& record, const char* name) {
    const Json* value = Member(record, name);
    if (value && !value->is_string()) Fail(name + std::string(" must be a text"));
    return value ? value->get<std::string>() : "";
}

int32_t IntegerOf(const Json& record, const char* name) {
    using Limits = std::numeric_limits<int32_t>;
    const Json* value = Member(record, name);
    if (!value) return 0;
    if (!value->is_number_integer() || value->get<double>() < Limits::min() ||
        value->get<double>() > Limits::max()) {
        Fail(name + std::string(" must be a 32-bit integer"));
    }
    return value->get<int32_t>();
}

bool IsPlainName(std::string_view name) {
    const auto isOdd = [](unsigned char letter) { return letter < ' ' || letter == '\\' || letter == ':'; };
    return !name.empty() && name != "." && name != ".." && !name.ends_with(engine::kPartialSuffix) &&
           std::none_of(name.begin(), name.end(), isOdd);
}

// `at` is the entry's place in the merged list, which opens with the local one.
bool IsUpdataAssetInfo(const VersionInfo& local, size_t at, const AssetBundleInfo& offered) {
    return at >= local.Configs.size() || local.Configs[at].MD5 != offered.MD5;
}

}  // namespace

// A download under the version file's name would claim files that have not arrived.
bool AssetBundleInfo::HasSafePath() const {
    const std::vector<std::string_view> steps = Common::Util::Split(Path, '/');
    return std::all_of(steps.begin(), steps.end(), IsPlainName) &&
           StringUtils::ToLower(steps.front()) != StringUtils::ToLower(VersionInfo::kFileName);
}

bool AssetBundleInfo::HasDigest(std::string_view digest) const { return StringUtils::ToLower(MD5) == digest; }

VersionInfo VersionInfo::Parse(std::string_view json) {
    if (engine::NestsTooDeeply(json)) Fail("nested too deeply");
    const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) Fail("not valid JSON");

    VersionInfo list{.Version = TextOf(root, "Version")};
    const Json* entries = Member(root, "Configs");
    if (!entries) return list;
    if (!entries->is_array()) Fail("Configs must be a list");
    for (const Json& entry : *entries) {
        list.Configs.push_back({.Id = IntegerOf(entry, "Id"),
                                .Path = TextOf(entry, "Path"),
                                .MD5 = TextOf(entry, "MD5"),
                                .SvrType = static_cast<SvrType>(IntegerOf(entry, "SvrType")),
                                .NSize = IntegerOf(entry, "NSize")});
    }
    return list;
}

std::string VersionInfo::ToJson() const {
    nlohmann::ordered_json root{{"Version", Version}, {"Configs", Json::array()}};
    for (const AssetBundleInfo& entry : Configs) {
        root["Configs"].push_back({{"Id", entry.Id},
                                   {"Path", entry.Path},
                                   {"MD5", entry.MD5},
                                   {"SvrType", entry.SvrType},
                                   {"NSize", entry.NSize}});
    }
    return root.dump(1);
}

UpdatePlan GetUpdataConfigurationFile(const VersionInfo& local, const VersionInfo& server, SvrType type) {
    UpdatePlan plan{.merged = {server.Version, local.Configs}};
    std::vector<AssetBundleInfo>& merged = plan.merged.Configs;
    std::map<std::string, size_t> firstAt;
    for (size_t at = 0; at < merged.size(); ++at) firstAt.emplace(merged[at].Path, at);
    std::set<std::string_view> offeredPaths;

    for (const AssetBundleInfo& offered : server.Configs) {
        if (offered.SvrType != type) continue;
        if (!offered.HasSafePath()) {
            plan.refused.push_back(offered);
            continue;
        }
        if (!offeredPaths.insert(offered.Path).second) {
            plan.repeated.push_back(offered);
            continue;
        }
        const size_t at = firstAt.emplace(offered.Path, merged.size()).first->second;
        if (IsUpdataAssetInfo(local, at, offered)) plan.downloads.push_back(offered);
        if (at == merged.size()) merged.push_back(offered);
        merged[at].MD5 = offered.MD5;
        merged[at].SvrType = offered.SvrType;
        merged[at].NSize = offered.NSize;
    }
    return plan;
}

std::string ContentDigest(std::string_view content) { return DigestText(Md5(content)); }

std::string DigestText(std::string_view digest) {
    return StringUtils::ToLower(StringUtils::Bytes2HexString(digest));
}
