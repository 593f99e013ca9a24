// Typed loads from the built-in store with an optional cache, lists of folder keys, and atlases by tag.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Assets.h"

namespace engine {
class Clip;
class Material;
class Template;
class Texture;
}  // namespace engine

namespace Common::Util {

class AssetUtilPack {
public:
    // With `bShowLog` a miss is logged and tried again next time; without, `bCache` remembers the miss too.
    static std::shared_ptr<engine::Asset> GetAsset(const std::string& strPath, bool bCache, bool bShowLog);

    // Each throws std::logic_error when the path holds another kind of resource.
    static std::shared_ptr<engine::Template> LoadTemplate(const std::string& strPath, bool bCache);
    static std::shared_ptr<engine::Clip> LoadSound(const std::string& strPath, bool bCache);
    static std::shared_ptr<engine::TextAsset> LoadText(const std::string& strPath, bool bCache);
    static std::shared_ptr<engine::TextAsset> LoadTextByte(const std::string& strPath, bool bCache) {
        return LoadText(strPath, bCache);
    }
    static std::shared_ptr<engine::Material> LoadMaterial(const std::string& strPath, bool bCache);
    static std::shared_ptr<engine::Texture> LoadTexture2D(const std::string& strPath, bool bCache);
    static std::shared_ptr<engine::Texture> LoadLightMap(const std::string& strPath, bool bCache) {
        return LoadTexture2D(strPath, bCache);
    }
    static std::shared_ptr<engine::SpriteSheet> LoadSpriteAtlas(const std::string& strPath, bool bCache,
                                                                bool bShowLog);
    // The engine plays no animation files and compiles no shaders, so both come as their source.
    static std::shared_ptr<engine::TextAsset> LoadAnimationClip(const std::string& strPath, bool bCache) {
        return LoadText(strPath, bCache);
    }
    static std::shared_ptr<engine::TextAsset> LoadShader(const std::string& strPath, bool bCache) {
        return LoadText(strPath, bCache);
    }

    static void CleanCache();
    static void CleanAssert(const std::string& strRes) { m_dicAssetCache.erase(strRes); }

    // A pack folder's key is made to end in "/". The checks ask whether a path contains any key.
    static void AddBundleDirKey(const std::string& strKey);
    static void CleanBundleDirKey() { m_listBundleDirKey.clear(); }
    static bool CheckBundleDir(const std::string& strResPath);
    static void AddResourceDirKey(const std::string& strKey);
    static void CleanResourceDirKey() { m_listResourceDirKey.clear(); }
    static bool CheckResourceDir(const std::string& strResPath);

    // The folders in which atlases are looked for, in order.
    static void AddAtlasDirKey(const std::string& strKey);
    static void CleanAtlasDirKey() { m_listAltasPath.clear(); }
    static void RemoveAtlasDirKey(const std::string& strKey) { std::erase(m_listAltasPath, strKey); }

    // Makes `OnAtlasRequested` answer the engine's requests for sheets by tag.
    static void Init();
    // Without such an atlas it logs an error, and `action` does not run.
    static void OnAtlasRequested(const std::string& strTag, const engine::Assets::SheetTaker& action);

private:
    static inline std::map<std::string, std::shared_ptr<engine::Asset>> m_dicAssetCache;
    static inline std::vector<std::string> m_listBundleDirKey, m_listResourceDirKey, m_listAltasPath;
};

}  // namespace Common::Util
