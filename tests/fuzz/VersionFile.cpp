// The asset server's version file, and the update that is planned from it.
#include <filesystem>

#include "fuzz/Fuzzer.h"
#include "net/update/UpdateHelper.h"

namespace {

// The seeds offer the same "ui" with other values, so that the plan has something to download.
VersionInfo LocalList() { return {"1.0.0", {{1, "ui", "0f", SvrType::Hall, 10}}}; }

// Works on the text alone, without touching a disk. The path must come out unchanged: "../up"
// becomes "/up", "/root" replaces the folder, and "a/./b" loses its dot, so all three fail. As
// c_str() ends at a zero byte, a path that contains one fails as well.
bool StaysInside(const std::string& path) {
    const std::string target = (std::filesystem::path("/folder") / path.c_str()).lexically_normal();
    return target == "/folder/" + path;
}

}  // namespace

bool Feed(std::string_view input) try {
    const VersionInfo offered = VersionInfo::Parse(input);
    const UpdatePlan plan = GetUpdataConfigurationFile(LocalList(), offered, SvrType::Hall);
    for (const AssetBundleInfo& file : plan.downloads) Require(StaysInside(file.Path), "a path stays inside");
    Require(VersionInfo::Parse(plan.merged.ToJson()) == plan.merged, "the stored list reads back");

    int first = 0, last = 0;
    // The two numbers are not looked at; the call has only to cope with whatever version text
    // Parse let through.
    UpdateHelper::GetVersion(offered.Version, first, last);
    // An input that parses but leaves nothing to download counts as refused.
    return !plan.downloads.empty();
} catch (const VersionError&) {
    return false;
}

std::vector<std::string> Seeds() {
    VersionInfo offered{"1.0.12", {}};
    for (const char* path : {"ui", "atlas/牌", "../up", "/root", "a/./b.partial", "Config.txt"}) {
        offered.Configs.push_back({2, path, "A0", SvrType::Hall, 2147483647});
    }
    return {offered.ToJson(), VersionInfo{"2.1", {offered.Configs.front()}}.ToJson()};
}
