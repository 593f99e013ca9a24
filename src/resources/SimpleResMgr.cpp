#include "resources/SimpleResMgr.h"

#include <stdexcept>

#include "config/AppBaseDataVO.h"
#include "resources/text/TextValues.h"

using namespace engine;

Ref<Node> SimpleResMgr::Instantiation(const std::string& path, NodeRef parent, const std::string& name) {
    return PlaceCopy(Load<Template>(path), path, parent, name);
}

void SimpleResMgr::InstantiationAsyn(const std::string& path, NodeRef parent,
                                     std::function<void(NodeRef)> callback, const std::string& name) {
    LoadAsyn<Template>(path, [=, callback = std::move(callback)](const std::shared_ptr<Template>& loaded) {
        callback(PlaceCopy(loaded, path, parent, name));
    });
}

Ref<Node> SimpleResMgr::PlaceCopy(const std::shared_ptr<Template>& loaded, const std::string& path,
                                  NodeRef parent, const std::string& name) {
    if (!loaded) throw std::runtime_error("there is no such template: " + path);

    const Ref<Node> copy = loaded->Instantiate(parent);
    // A component of the copy may have destroyed it on creation.
    if (!copy) return copy;
    copy->SetName(name.empty() ? Common::Util::Replaced(copy->Name(), "(Clone)", "") : name);
    copy->SetPosition({0, 0});
    copy->SetDepth(0);
    copy->SetRotation(0);
    copy->SetScale(1);
    return copy;
}

bool SimpleResMgr::UsesPacks() { return AppBaseDataVO::Ins().ResLoadType == ResLoadType::AssetBundle; }
