#include "resources/SimpleResMgr.h"

#include <stdexcept>

#include "config/AppBaseDataVO.h"

using namespace engine;

namespace {

std::string WithoutCloneMarks(std::string name) {
    constexpr std::string_view kMark = "(Clone)";
    for (size_t at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at)) {
        name.erase(at, kMark.size());
    }
    return name;
}

}  // namespace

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
    copy->SetName(name.empty() ? WithoutCloneMarks(copy->Name()) : name);
    copy->SetPosition({0, 0});
    copy->SetDepth(0);
    copy->SetRotation(0);
    copy->SetScale(1);
    return copy;
}

bool SimpleResMgr::UsesPacks() { return AppBaseDataVO::Ins().ResLoadType == ResLoadType::AssetBundle; }
