// Builds the path that an asset has among the authoring files. A built game cannot load through it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "util/Singleton.h"

class AssetDatabaseLoader : public Singleton<AssetDatabaseLoader> {
public:
    static constexpr std::array sArrSuffix{".template", ".png", ".jpg",   ".fontsettings", ".mp3",
                                           ".wav",      ".mat", ".stage", ".ogg",          ".asset"};

    // Always nothing; a missing authoring file is logged.
    template <class T>
    std::shared_ptr<T> AssetLoader(const std::string& path) const {
        GetAssetPath(path);
        return nullptr;
    }

    std::string GetAssetPath(const std::string& path) const;
    // The first suffix under which the file exists; empty, with an error line, when there is none.
    std::string GetsSuffixName(const std::string& path) const;
};
