// Loads content packs, with the packs they need, and assets from them. A pack stays loaded for good.
// Main thread only. Every callback runs once, with nothing after a failure, and may run at once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Pack.h"
#include "util/Singleton.h"

class AssetBundleLoader : public Singleton<AssetBundleLoader> {
public:
    using PackPtr = std::shared_ptr<const engine::Pack>;
    using PackCall = std::function<void(const PackPtr&)>;

    // False, with an error line, when there is no sound manifest; no asset loads then.
    bool LoadManifest();

    // "a/b/name" is the asset "name" of the pack "a/b.ab"; a path without "/" names both.
    static void GetFileNameOrAbName(const std::string& sFilePath, std::string& sFileName,
                                    std::string& sAbName);

    // By an asset's path, in any case of letters.
    template <class T>
    std::shared_ptr<T> ABLoader(const std::string& sPath) {
        const Address address = AddressOf(sPath);
        return LoadFrom<T>(LoadWithDependencies(address.pack), address.asset);
    }
    template <class T>
    void ABAysnLoader(const std::string& sPath, std::function<void(std::shared_ptr<T>)> callback) {
        const Address address = AddressOf(sPath);
        AwaitAsset(address, [name = address.asset, callback = std::move(callback)](const PackPtr& pack) {
            callback(Ins().LoadFrom<T>(pack, name));
        });
    }

    // By a pack's name, without its dependencies. A failure is logged, and the next call tries again.
    PackPtr LoadAssetBundle(const std::string& sPath);
    void LoadAsynAssetBundle(const std::string& sPath, PackCall callback);

    // A dependency that fails does not stop the others.
    void LoadDependenciesAb(const std::string& sAbName);
    void LoadDependenciesAsynAb(const std::string& sAbName, std::function<void()> callbcak,
                                size_t nIndex = 0);

    // From then on the pack's scenes take the place of the built-in ones.
    PackPtr LoadScenesAsset(const std::string& sScenesName);

private:
    struct Address {
        std::string pack, asset;

        auto operator<=>(const Address&) const = default;
    };

    struct PackRequest {
        std::string file;
        engine::Pack::Opening opening;
        std::vector<PackCall> waiting;
    };

    static Address AddressOf(const std::string& path);

    template <class T>
    std::shared_ptr<T> LoadFrom(const PackPtr& pack, const std::string& name) {
        try {
            return pack ? pack->Load<T>(mStore, name) : nullptr;
        } catch (const std::exception& damage) {
            ReportDamage(damage);
            return nullptr;
        }
    }
    static void ReportDamage(const std::exception& damage);

    PackPtr Stored(const std::string& name) const;
    PackPtr Store(const std::string& name, PackPtr opened, const std::string& file,
                  engine::AssetStore& store);
    PackPtr LoadWithDependencies(const std::string& name);
    std::vector<std::string> DependenciesOf(const std::string& name);
    void LoadInTurn(std::vector<std::string> names, size_t next, std::function<void()> done);
    void FinishPackRequest(const std::string& name);
    void AwaitAsset(const Address& address, PackCall load);
    void ParkAssetRequest(const Address& address, PackCall load);

    engine::AssetStore mStore{&engine::Assets::Get()};
    std::map<std::string, PackPtr> _dicAssetBundle;
    std::map<std::string, PackRequest> _dicAssetLoadingBundle;
    std::map<Address, std::vector<PackCall>> mAssetRequests;
    std::shared_ptr<engine::PackManifest> _assetBundleManifest;
};
