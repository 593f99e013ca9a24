/*
 * Finds an asset's authoring file by trying the known suffixes in order, and builds its path from
 * the match.
 */
#include "resources/AssetDatabaseLoader.h"

#include <filesystem>

#include "engine/Engine.h"
#include "util/LogMgr.h"

std::string AssetDatabaseLoader::GetAssetPath(const std::string& path) const {
    return "Assets/Art/" + path + GetsSuffixName(path);
}

std::string AssetDatabaseLoader::GetsSuffixName(const std::string& path) const {
    const std::string stem = engine::Engine::Get().GetFolders().store.string() + "/Art/" + path;
    for (const char* suffix : sArrSuffix) {
        std::error_code unreadable;
        // With an error code, a file that cannot be examined counts as no match instead of
        // throwing.
        if (std::filesystem::is_regular_file(stem + suffix, unreadable)) return suffix;
    }
    LogMgr::Ins().LogError("找不到该文件的后缀名!!!!!!!  ++" + stem);
    return {};
}
