/*
 * Opens content packs from memory or from disk, at once or in a job, and works out which packs
 * another one needs. Opening from disk ends in Parse, which reads the index before it hands out a
 * Pack, so a caller gets either a complete pack or nothing. A manifest that is present but
 * malformed throws instead, with its path in the message.
 */
#include "engine/io/Pack.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/Engine.h"
#include "engine/Jobs.h"
#include "engine/io/ZipSource.h"

namespace engine {

std::shared_ptr<const Pack> Pack::Parse(std::string_view archive) {
    std::optional<ZipSource> files = ZipSource::Unpack(archive);
    if (!files) return nullptr;
    auto pack = std::make_shared<Pack>();
    try {
        nlohmann::json::parse(files->Read(kIndexFile).bytes).get_to(pack->mIndex);
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    }
    pack->mFiles = std::move(*files);
    return pack;
}

std::shared_ptr<const Pack> Pack::Open(const std::filesystem::path& file) {
    const Blob archive = FolderSource({}).Read(file);
    return archive ? Parse(archive.bytes) : nullptr;
}

Pack::Opening Pack::OpenInBackground(std::filesystem::path file, std::function<void()> done) {
    using Task = std::packaged_task<std::shared_ptr<const Pack>()>;
    // A packaged_task can only be moved, so it is shared to keep the job's lambda copyable. An
    // exception from Open ends up in the future.
    const auto task = std::make_shared<Task>([file = std::move(file)] { return Open(file); });
    Opening opening = task->get_future();
    Jobs::Get().Run([task, done = std::move(done)](std::stop_token) mutable {
        (*task)();
        Engine::Post(std::move(done));
    });
    return opening;
}

std::shared_ptr<PackManifest> PackManifest::Load(AssetStore& store, const std::string& path) {
    const Blob file = store.Read(path + kSuffix);
    if (!file) return nullptr;
    try {
        auto manifest = std::make_shared<PackManifest>();
        nlohmann::json::parse(file.bytes).get_to(manifest->mNeeds);
        return manifest;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(path + kSuffix + ": " + error.what());
    }
}

// Depth first without recursion, since the manifest comes from a server.
std::vector<std::string> PackManifest::AllDependencies(const std::string& pack) const {
    struct Visit {
        std::string pack;
        size_t next = 0;
    };
    std::vector<std::string> ordered;
    std::set<std::string> seen{pack};
    for (std::vector<Visit> trail{{pack}}; !trail.empty();) {
        Visit& visit = trail.back();
        const auto needs = mNeeds.find(visit.pack);
        if (needs == mNeeds.end() || visit.next == needs->second.size()) {
            ordered.push_back(std::move(visit.pack));
            trail.pop_back();
        } else if (const std::string& needed = needs->second[visit.next++]; seen.insert(needed).second) {
            // This may reallocate the trail, so `visit` must not be used after it.
            trail.push_back({needed});
        }
    }
    // If A needs B and C, and B needs C, the packs finish as C, B, A. The pack asked about is in
    // `seen` from the start, so it finishes last and is dropped here, leaving C, B.
    ordered.pop_back();
    return ordered;
}

}  // namespace engine
