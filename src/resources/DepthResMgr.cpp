#include "resources/DepthResMgr.h"

using namespace engine;

Ref<Node> DepthResMgr::Instantiation(const std::string& tag, const std::string& path, NodeRef parent,
                                     const std::string& name) {
    return SimpleResMgr::PlaceCopy(Load<Template>(tag, path), path, parent, name);
}

void DepthResMgr::Release(const std::string& tag) {
    if (mResources.erase(tag) > 0) Assets::Get().UnloadUnused();
}
