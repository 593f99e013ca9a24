/*
 * Works out which kind of asset a path names by trying the kinds one after another, and reads
 * plain text assets.
 */
#include "engine/io/Asset.h"

#include "engine/audio/Clip.h"
#include "engine/io/Assets.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace engine {

std::shared_ptr<Asset> Asset::Load(AssetStore& store, const std::string& path) {
    // Both templates and data are JSON; a template is the one that holds an object.
    if (const Blob json = store.Read(path + ".json")) {
        // The first bracket decides: `[{"a": 1}]` stops at "[" and goes on as text, `{"a": [1]}`
        // becomes a template. A file with neither gives npos, which must be ruled out before
        // indexing.
        const size_t opening = json.bytes.find_first_of("{[");
        if (opening != json.bytes.npos && json.bytes[opening] == '{') return store.Load<Template>(path);
    }
    if (auto text = store.Load<TextAsset>(path)) return text;
    if (auto sheet = store.Load<SpriteSheet>(path)) return sheet;
    if (auto sprite = store.Load<Sprite>(path)) return sprite;
    if (auto clip = store.Load<Clip>(path)) return clip;
    if (auto material = store.Load<Material>(path)) return material;
    return store.Load<Font>(path);
}

std::shared_ptr<TextAsset> TextAsset::Load(AssetStore& store, const std::string& path) {
    // The order ranks the suffixes, so "x.json" hides "x.txt". An empty file still counts as
    // found, since a blob tests its keeper.
    for (const char* suffix : {".json", ".txt", ".bytes"}) {
        if (const Blob file = store.Read(path + suffix)) {
            auto asset = std::make_shared<TextAsset>();
            asset->text = file.bytes;
            return asset;
        }
    }
    return nullptr;
}

}  // namespace engine
