// Loads assets by path: relative, with "/" and without a suffix.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Event.h"
#include "engine/Service.h"
#include "engine/io/Asset.h"
#include "engine/io/FileSource.h"

namespace engine {

class SpriteSheet;

class AssetStore {
public:
    // What the store's own files lack, such as a sprite that one of its templates names, comes from
    // `fallback`, which must outlive it.
    explicit AssetStore(AssetStore* fallback = nullptr) : mFallback(fallback) {}

    // A later source hides the files of earlier ones. Assets that are loaded already stay as they are.
    void Mount(std::shared_ptr<const FileSource> source) { mSources.push_back(std::move(source)); }

    // The same object for the same path and kind while it is loaded; nothing when there is none.
    // Throws for a damaged file.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        const Key key{typeid(T), path};
        if (const auto found = mLoaded.find(key); found != mLoaded.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        std::shared_ptr<T> asset = T::Load(*this, path);
        if (!asset) return mFallback ? mFallback->Load<T>(path) : nullptr;
        Keep(key, asset);
        return asset;
    }

    // One of the store's own files, by its name with the suffix.
    Blob Read(const std::string& name) const;
    // The same, looking in the fallback too.
    Blob ReadAnywhere(const std::string& name) const;

    // Forgets the assets that nobody else holds.
    void UnloadUnused();

private:
    using Key = std::pair<std::type_index, std::string>;

    void Keep(const Key& key, std::shared_ptr<Asset> asset);

    AssetStore* mFallback;
    std::vector<std::shared_ptr<const FileSource>> mSources;
    std::map<Key, std::shared_ptr<Asset>> mLoaded;
};

// The built-in store: `Assets::Get().Load<Sprite>("Sprites/stargray")`.
class Assets : public AssetStore, public Service<Assets> {
public:
    using SheetTaker = std::function<void(std::shared_ptr<SpriteSheet>)>;

    // Asks for a sheet that is known by a tag and not by a path. Each listener that finds it hands it over.
    Event<const std::string&, const SheetTaker&> onSheetRequested;
};

}  // namespace engine
