#include "resources/PathTool.h"

#include <filesystem>

#include "engine/Engine.h"

using namespace engine;
namespace fs = std::filesystem;

std::string PathTool::GetPersistentDataPath() {
    return Engine::Get().GetFolders().persistent.string() + "/" + kLocalFolder;
}

std::string PathTool::GetStreamingAssetsPath() { return PathUtils::GetAssetsAP() + "/" + kLocalFolder; }

std::string PathTool::GetAppPlatformPath(Platform platform) {
    switch (platform) {
        case Platform::Android: return "Android";
        case Platform::IPhone: return "IPhone";
        default: return "Windows";
    }
}

std::string PathTool::SPath() { return PathUtils::GetAssetsAP() + "/SelfAsset/LuaFiles"; }

std::string PathTool::GetLoaclPath(const std::string& sFileName) {
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SPath(), noFolder)) {
        if (entry.is_regular_file() && entry.path().stem() == sFileName + ".lua") return entry.path();
    }
    return {};
}

std::string PathTool::Locate(const std::string& belowRoot) {
    const std::string downloaded = GetPersistentDataPath() + belowRoot;
    std::error_code unreadable;
    return fs::is_regular_file(downloaded, unreadable) ? downloaded : GetStreamingAssetsPath() + belowRoot;
}

std::string PathUtils::GetAssetsAP() { return Engine::Get().GetFolders().store; }
