// The base of everything that is loaded by path, and the plain text asset.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AssetStore;

// Each kind has `static std::shared_ptr<Kind> Load(AssetStore&, const std::string& path)`, which answers
// nothing when the store lacks it and throws when it is damaged.
class Asset {
public:
    virtual ~Asset() = default;

    // The last step of its path.
    std::string name;

    // Whichever kind the store has at the path.
    static std::shared_ptr<Asset> Load(AssetStore& store, const std::string& path);
};

// A ".json", ".txt" or ".bytes" file.
class TextAsset : public Asset {
public:
    std::string text;

    static std::shared_ptr<TextAsset> Load(AssetStore& store, const std::string& path);
};

}  // namespace engine
