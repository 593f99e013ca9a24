// A content pack: a zip archive of store files under their own paths, and an index that names its assets.
//
// Packs are mounted together on one store that falls back to the built-in one. A template thus finds its
// sprites in whichever pack has them, and packs that share a sheet share one copy of it.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Assets.h"

namespace engine {

class Pack : public FileSource {
public:
    using Opening = std::shared_future<std::shared_ptr<const Pack>>;

    // A JSON object from each asset's name to its path in the store.
    static constexpr auto kIndexFile = ".index";

    // Both give nothing for what is missing, damaged or oversized, and are safe from any thread.
    static std::shared_ptr<const Pack> Parse(std::string_view archive);
    static std::shared_ptr<const Pack> Open(const std::filesystem::path& file);
    // Opens in a job. `done` runs on the main thread, once the answer is ready.
    static Opening OpenInBackground(std::filesystem::path file, std::function<void()> done);

    // From a store on which this pack is mounted. Nothing when the index lacks the name; throws for a
    // damaged asset.
    template <class T>
    std::shared_ptr<T> Load(AssetStore& store, const std::string& name) const {
        const auto entry = mIndex.find(name);
        return entry == mIndex.end() ? nullptr : store.Load<T>(entry->second);
    }

    Blob Read(const std::string& name) const override { return mFiles.Read(name); }

private:
    MemorySource mFiles;
    std::map<std::string, std::string> mIndex;
};

// Which packs need which: a ".manifest" file, a JSON object from a pack's name to those it needs directly.
class PackManifest : public Asset {
public:
    static constexpr auto kName = "AssetBundleManifest";
    static constexpr auto kSuffix = ".manifest";

    static std::shared_ptr<PackManifest> Load(AssetStore& store, const std::string& path);

    // Direct and indirect, each once and, outside cycles, after what it needs. Never the pack itself.
    std::vector<std::string> AllDependencies(const std::string& pack) const;

private:
    std::map<std::string, std::vector<std::string>> mNeeds;
};

}  // namespace engine
