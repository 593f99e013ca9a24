/*
 * Loads resources through SimpleResMgr, keeps them in one static cache by path, and narrows them
 * to the wanted type. The typed loaders all pass through GetAsset and then As, so the cache holds
 * untyped assets and a wrong kind shows only on narrowing. The folder lists are static as well:
 * two answer whether a path belongs to a kind of folder, and the third steers the search for
 * atlases.
 */
#include "resources/AssetUtilPack.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/audio/Clip.h"
#include "engine/render/Sprite.h"
#include "resources/SimpleResMgr.h"

using namespace engine;

namespace Common::Util {
namespace {

template <class T>
std::shared_ptr<T> As(const std::shared_ptr<Asset>& asset, const std::string& path) {
    auto typed = std::dynamic_pointer_cast<T>(asset);
    // Null passes through as a plain miss; only an asset that exists with another type is an
    // error.
    if (asset && !typed) throw std::logic_error("another kind of resource: " + path);
    return typed;
}

void AddOnce(std::vector<std::string>& keys, const std::string& key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

bool ContainsAny(const std::string& path, const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](const auto& key) { return path.find(key) != path.npos; });
}

}  // namespace

std::shared_ptr<Asset> AssetUtilPack::GetAsset(const std::string& strPath, bool bCache, bool bShowLog) {
    if (const auto cached = m_dicAssetCache.find(strPath); cached != m_dicAssetCache.end())
        return cached->second;

    auto asset = SimpleResMgr::Ins().Load<Asset>(strPath);
    if (!asset && bShowLog) {
        Console::Error("LoadAsset error:" + strPath);
    } else if (bCache) {
        // Reached by a miss only when logging is off, so that a null is cached just for callers
        // who asked for silence.
        m_dicAssetCache.emplace(strPath, asset);
    }
    return asset;
}

std::shared_ptr<Template> AssetUtilPack::LoadTemplate(const std::string& strPath, bool bCache) {
    return As<Template>(GetAsset(strPath, bCache, true), strPath);
}

std::shared_ptr<Clip> AssetUtilPack::LoadSound(const std::string& strPath, bool bCache) {
    return As<Clip>(GetAsset(strPath, bCache, true), strPath);
}

std::shared_ptr<TextAsset> AssetUtilPack::LoadText(const std::string& strPath, bool bCache) {
    return As<TextAsset>(GetAsset(strPath, bCache, true), strPath);
}

std::shared_ptr<Material> AssetUtilPack::LoadMaterial(const std::string& strPath, bool bCache) {
    return As<Material>(GetAsset(strPath, bCache, true), strPath);
}

std::shared_ptr<Texture> AssetUtilPack::LoadTexture2D(const std::string& strPath, bool bCache) {
    // Without a type, a picture loads as a sprite or as a sheet.
    const auto asset = GetAsset(strPath, bCache, true);
    if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) return sprite->texture;
    // Null gives null here, while anything that is neither sprite nor sheet throws.
    const auto sheet = As<SpriteSheet>(asset, strPath);
    return sheet ? sheet->page : nullptr;
}

std::shared_ptr<SpriteSheet> AssetUtilPack::LoadSpriteAtlas(const std::string& strPath, bool bCache,
                                                            bool bShowLog) {
    return As<SpriteSheet>(GetAsset(strPath, bCache, bShowLog), strPath);
}

void AssetUtilPack::CleanCache() {
    // The cache must let go first, or its own references would keep the assets in use during the
    // unload.
    m_dicAssetCache.clear();
    Assets::Get().UnloadUnused();
}

void AssetUtilPack::AddBundleDirKey(const std::string& strKey) {
    // The slash keeps the key "ui" from matching "ui2/a"; "gui/a" still matches, since keys are
    // found anywhere in a path.
    AddOnce(m_listBundleDirKey, strKey.ends_with('/') ? strKey : strKey + '/');
}

bool AssetUtilPack::CheckBundleDir(const std::string& strResPath) {
    return ContainsAny(strResPath, m_listBundleDirKey);
}

// Unlike pack folders, these keys are kept as given, so "ui" also matches "ui2/a".
void AssetUtilPack::AddResourceDirKey(const std::string& strKey) { AddOnce(m_listResourceDirKey, strKey); }

bool AssetUtilPack::CheckResourceDir(const std::string& strResPath) {
    return ContainsAny(strResPath, m_listResourceDirKey);
}

void AssetUtilPack::AddAtlasDirKey(const std::string& strKey) { AddOnce(m_listAltasPath, strKey); }

void AssetUtilPack::Init() { Assets::Get().onSheetRequested.Add(OnAtlasRequested); }

void AssetUtilPack::OnAtlasRequested(const std::string& strTag, const Assets::SheetTaker& action) {
    Console::Info("OnAtlasRequested: " + strTag);
    std::string path;
    for (const std::string& folder : m_listAltasPath) {
        path = folder + "/" + strTag;
        // The first folder with the atlas wins. Misses are cached silently, so folders that lack a
        // tag are not searched in the store again until the cache is cleaned.
        if (auto atlas = LoadSpriteAtlas(path, true, false)) return action(std::move(atlas));
    }
    // Names only the last path tried, and nothing when no folder was added.
    Console::Error("OnAtlasRequested load failed strAtlasPath:" + path);
}

}  // namespace Common::Util
