// Keeps resources that are asked for again and again, in named groups that are dropped as a whole.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Sprite.h"
#include "resources/SimpleResMgr.h"
#include "util/Singleton.h"

class DepthResMgr : public Singleton<DepthResMgr> {
public:
    using NodeRef = engine::Ref<engine::Node>;
    using PictureCall = std::function<void(std::shared_ptr<engine::Sprite>)>;

    // A path that loads nothing is remembered as that. Throws when the group holds another kind at the path.
    template <class T>
    std::shared_ptr<T> Load(const std::string& tag, const std::string& path) {
        Group& group = mResources[tag];
        auto entry = group.find(path);
        if (entry == group.end()) entry = group.emplace(path, SimpleResMgr::Ins().Load<T>(path)).first;

        auto asset = std::dynamic_pointer_cast<T>(entry->second);
        if (entry->second && !asset) throw std::logic_error("cached as another kind of resource: " + path);
        return asset;
    }

    NodeRef Instantiation(const std::string& tag, const std::string& path, NodeRef parent = {},
                          const std::string& name = {});
    template <class T>
    engine::Ref<T> Instantiation(const std::string& tag, const std::string& path, NodeRef parent = {},
                                 const std::string& name = {}) {
        return Instantiation(tag, path, parent, name)->Get<T>();
    }

    // Downloads on the shared routine host, once for each group. A failure gives nothing and is not kept.
    void LoadPicture(const std::string& tag, const std::string& picttureUri, PictureCall FinishCall);

    void Release(const std::string& tag);

private:
    using Group = std::map<std::string, std::shared_ptr<engine::Asset>>;

    engine::Routine Download(std::string tag, std::string url, PictureCall finished);

    std::map<std::string, Group> mResources;
};
