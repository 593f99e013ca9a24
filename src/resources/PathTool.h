// Where content packs and the version file lie on the device. A downloaded file wins over the shipped one.
#pragma once

#include <string>

#include "engine/io/Host.h"

class PathTool {
public:
    // On the device it is the same for every platform.
    static constexpr auto kLocalFolder = "Android";
    static constexpr auto SScenesPath = "/common/scenes.spk";

    // The folder that updates write to, and the one that ships.
    static std::string GetPersistentDataPath();
    static std::string GetStreamingAssetsPath();
    // The first of them as a URL, under which no file can be found.
    static std::string GetAppFilePath() { return "jar:file://" + GetPersistentDataPath(); }
    // The name of the pack that holds the manifest.
    static std::string GetAppPath() { return "Android"; }

    // The downloaded file if there is one; otherwise the shipped one, which need not exist.
    static std::string GetABPath(const std::string& sFileName) { return Locate("/" + sFileName); }
    static std::string GetFilePath(const std::string& sFileName) { return GetABPath(sFileName); }
    static std::string GetScenesPath() { return Locate(SScenesPath); }

    // The asset server's folder for a platform.
    static std::string GetAppPlatformPath(engine::Platform platform);
    // The text before the last "/", or all of it.
    static std::string GetDirectoryPath(const std::string& path) { return path.substr(0, path.rfind('/')); }

    // The root of the script files.
    static std::string SPath();
    // The script below that root whose name is `sFileName`, ".lua" and one more extension; or empty.
    static std::string GetLoaclPath(const std::string& sFileName);

private:
    static std::string Locate(const std::string& belowRoot);
};

class PathUtils {
public:
    // The application's data folder.
    static std::string GetAssetsAP();
};
