#include "engine/io/Assets.h"

namespace engine {

Blob AssetStore::Read(const std::string& name) const {
    // A downloaded template names assets too, and must not reach the device's other files.
    if (name.starts_with('/') || ('/' + name).find("/../") != std::string::npos) return {};
    for (auto source = mSources.rbegin(); source != mSources.rend(); ++source) {
        if (Blob file = (*source)->Read(name)) return file;
    }
    return {};
}

Blob AssetStore::ReadAnywhere(const std::string& name) const {
    Blob file = Read(name);
    return file || !mFallback ? file : mFallback->ReadAnywhere(name);
}

void AssetStore::UnloadUnused() {
    // Dropping a template can free its sprites, and those their sheet.
    while (std::erase_if(mLoaded, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
}

void AssetStore::Keep(const Key& key, std::shared_ptr<Asset> asset) {
    asset->name = key.second.substr(key.second.rfind('/') + 1);
    mLoaded.emplace(key, std::move(asset));
}

}  // namespace engine
