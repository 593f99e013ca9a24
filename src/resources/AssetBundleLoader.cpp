/*
 * Opens packs, mounts them in a store and reads assets from them, either at once or through
 * callbacks. Both ways need the manifest first, then load the dependencies, then the pack itself.
 * They share the map of stored packs and the map of openings in flight, so a direct load can
 * overtake a background one and both end with the same pack. Requests for an asset whose pack has
 * just arrived are gathered by address and answered together in a posted turn.
 */
#include "resources/AssetBundleLoader.h"

#include "engine/Console.h"
#include "engine/Engine.h"
#include "resources/PathTool.h"
#include "util/LogMgr.h"
#include "util/StringUtils.h"

using namespace engine;
using PackPtr = AssetBundleLoader::PackPtr;

namespace {

void ReportUnloadable(const std::string& file) {
    LogMgr::Ins().LogError("资源 为空，无法加载!!!!!!!" + file);
}

// One callback that fails must not cost the others their answer.
void Answer(const std::vector<AssetBundleLoader::PackCall>& waiting, const PackPtr& pack) {
    for (const auto& callback : waiting) Shielded("pack load", [&] { callback(pack); });
}

}  // namespace

bool AssetBundleLoader::LoadManifest() {
    if (_assetBundleManifest) return true;
    const PackPtr pack = LoadAssetBundle(PathTool::GetAppPath());
    _assetBundleManifest = LoadFrom<PackManifest>(pack, PackManifest::kName);
    // A pack that did not open was already logged by Store, so only an opened pack without a
    // usable manifest is reported here. Nothing is remembered after a failure, and the next call
    // tries again.
    if (pack && !_assetBundleManifest) ReportUnloadable(PathTool::GetABPath(PathTool::GetAppPath()));
    return _assetBundleManifest != nullptr;
}

void AssetBundleLoader::GetFileNameOrAbName(const std::string& sFilePath, std::string& sFileName,
                                            std::string& sAbName) {
    const size_t slash = sFilePath.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the file name.
    sFileName = sFilePath.substr(slash + 1);
    sAbName = slash == std::string::npos ? sFilePath : sFilePath.substr(0, slash) + ".ab";
}

PackPtr AssetBundleLoader::LoadAssetBundle(const std::string& sPath) {
    if (PackPtr stored = Stored(sPath)) return stored;
    if (const auto request = _dicAssetLoadingBundle.find(sPath); request != _dicAssetLoadingBundle.end()) {
        // The opening in flight is used instead of opening the file twice. Its entry stays in the
        // map, because FinishPackRequest still has to answer the callbacks that wait there.
        return Store(sPath, request->second.opening.get(), request->second.file, mStore);
    }
    const std::string file = PathTool::GetABPath(sPath);
    return Store(sPath, Pack::Open(file), file, mStore);
}

void AssetBundleLoader::LoadAsynAssetBundle(const std::string& sPath, PackCall callback) {
    if (const PackPtr stored = Stored(sPath)) return callback(stored);
    PackRequest& request = _dicAssetLoadingBundle[sPath];
    request.waiting.push_back(std::move(callback));
    // Only the first caller finds no valid opening and starts one; later callers for the same pack
    // just join the waiting list.
    if (request.opening.valid()) return;
    request.file = PathTool::GetABPath(sPath);
    request.opening = Pack::OpenInBackground(request.file, [sPath] { Ins().FinishPackRequest(sPath); });
}

// The list holds the indirect dependencies too, so there is no descent that a cycle could trap.
void AssetBundleLoader::LoadDependenciesAb(const std::string& sAbName) {
    for (const std::string& name : DependenciesOf(sAbName)) LoadAssetBundle(name);
}

void AssetBundleLoader::LoadDependenciesAsynAb(const std::string& sAbName, std::function<void()> callbcak,
                                               size_t nIndex) {
    LoadInTurn(DependenciesOf(sAbName), nIndex, std::move(callbcak));
}

PackPtr AssetBundleLoader::LoadScenesAsset(const std::string& sScenesName) {
    if (PackPtr stored = Stored(sScenesName)) return stored;
    // The name serves only as the key of the stored pack; the file does not depend on it. The pack
    // is mounted in the shared store, not in mStore, so that general lookups reach its scenes.
    const std::string file = PathTool::GetScenesPath();
    const PackPtr pack = Store(sScenesName, Pack::Open(file), file, Assets::Get());
    // The store would go on answering with the scenes that it has read before.
    if (pack) Assets::Get().UnloadUnused();
    return pack;
}

AssetBundleLoader::Address AssetBundleLoader::AddressOf(const std::string& path) {
    Address address;
    // Lower case makes differently spelled paths share one address, and so one pack and one entry
    // in mAssetRequests.
    GetFileNameOrAbName(Vorn::Utilities::StringUtils::ToLower(path), address.asset, address.pack);
    return address;
}

void AssetBundleLoader::ReportDamage(const std::exception& damage) { LogMgr::Ins().LogError(damage.what()); }

PackPtr AssetBundleLoader::Stored(const std::string& name) const {
    const auto found = _dicAssetBundle.find(name);
    return found == _dicAssetBundle.end() ? nullptr : found->second;
}

PackPtr AssetBundleLoader::Store(const std::string& name, PackPtr opened, const std::string& file,
                                 AssetStore& store) {
    if (!opened) {
        ReportUnloadable(file);
        return nullptr;
    }
    store.Mount(opened);
    // Only packs that opened get an entry, which is why a failed name is opened anew on the next
    // request.
    return _dicAssetBundle[name] = std::move(opened);
}

PackPtr AssetBundleLoader::LoadWithDependencies(const std::string& name) {
    if (!LoadManifest()) return nullptr;
    // Dependencies go first, and the pass is skipped when the pack itself is already stored.
    if (!Stored(name)) LoadDependenciesAb(name);
    return LoadAssetBundle(name);
}

std::vector<std::string> AssetBundleLoader::DependenciesOf(const std::string& name) {
    return LoadManifest() ? _assetBundleManifest->AllDependencies(name) : std::vector<std::string>();
}

void AssetBundleLoader::LoadInTurn(std::vector<std::string> names, size_t next, std::function<void()> done) {
    while (next < names.size() && Stored(names[next])) ++next;
    // With an empty list, or when the remaining packs are all stored, `done` runs before this call
    // returns.
    if (next >= names.size()) return done();
    // The name is copied because the list is moved into the callback within the same call. The
    // callback ignores its pack, so a failed one does not break the chain.
    const std::string name = names[next];
    LoadAsynAssetBundle(name, [names = std::move(names), next, done = std::move(done)](const PackPtr&) {
        Ins().LoadInTurn(names, next + 1, done);
    });
}

void AssetBundleLoader::FinishPackRequest(const std::string& name) {
    // The entry leaves the map before anyone is answered, so a callback that asks for the same
    // pack again cannot disturb the list being walked. An entry must exist; LoadAsynAssetBundle
    // makes it before the opening starts.
    const PackRequest request = std::move(_dicAssetLoadingBundle.extract(name).mapped());
    // A direct load may have stored the pack in the meantime; it is then neither stored nor
    // mounted again.
    const PackPtr stored = Stored(name);
    Answer(request.waiting, stored ? stored : Store(name, request.opening.get(), request.file, mStore));
}

void AssetBundleLoader::AwaitAsset(const Address& address, PackCall load) {
    if (!LoadManifest()) return load(nullptr);
    if (const PackPtr stored = Stored(address.pack)) return load(stored);
    LoadDependenciesAsynAb(address.pack, [address, load = std::move(load)] {
        Ins().LoadAsynAssetBundle(address.pack, [address, load](const PackPtr& pack) {
            pack ? Ins().ParkAssetRequest(address, load) : load(nullptr);
        });
    });
}

// Assets are made on the main thread, so a request is a turn in the next frame.
void AssetBundleLoader::ParkAssetRequest(const Address& address, PackCall load) {
    std::vector<PackCall>& waiting = mAssetRequests[address];
    waiting.push_back(std::move(load));
    // The first request posts the turn, and later ones for the same address ride along. The turn
    // takes the list out before answering, so a request made by a callback posts a new turn.
    if (waiting.size() > 1) return;
    Engine::Post(
        [address] { Answer(Ins().mAssetRequests.extract(address).mapped(), Ins().Stored(address.pack)); });
}
