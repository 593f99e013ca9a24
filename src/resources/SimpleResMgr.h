// The one entry for loading a resource by its path and for turning a template into a live node.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/io/Assets.h"
#include "engine/scene/Template.h"
#include "resources/AssetBundleLoader.h"
#include "resources/AssetDatabaseLoader.h"
#include "util/Singleton.h"

class SimpleResMgr : public Singleton<SimpleResMgr> {
public:
    using NodeRef = engine::Ref<engine::Node>;

    // From the built-in store; nothing when it has no T at the path.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return engine::Assets::Get().Load<T>(path);
    }

    // Throws when there is no template at the path.
    NodeRef Instantiation(const std::string& path, NodeRef parent = {}, const std::string& name = {});
    NodeRef InstantiationRes(const std::string& path, NodeRef parent = {}, const std::string& name = {}) {
        return Instantiation(path, parent, name);
    }
    template <class T>
    engine::Ref<T> Instantiation(const std::string& path, NodeRef parent = {}, const std::string& name = {}) {
        return Instantiation(path, parent, name)->Get<T>();
    }

    // From the content packs, in the mode that uses them. The callback may run before this returns.
    template <class T>
    void LoadAsyn(const std::string& path, std::function<void(std::shared_ptr<T>)> callback) {
        if (UsesPacks()) return AssetBundleLoader::Ins().ABAysnLoader<T>(path, std::move(callback));
        callback(AssetDatabaseLoader::Ins().AssetLoader<T>(path));
    }
    // Without a template the load fails and the callback does not run.
    void InstantiationAsyn(const std::string& path, NodeRef parent, std::function<void(NodeRef)> callback,
                           const std::string& name = {});

    // A copy at its parent's pivot, unturned and unscaled. Throws, naming `path`, when nothing was loaded.
    static NodeRef PlaceCopy(const std::shared_ptr<engine::Template>& loaded, const std::string& path,
                             NodeRef parent, const std::string& name);

private:
    static bool UsesPacks();
};
