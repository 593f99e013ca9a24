// An authored tree of nodes that is copied into the scene. docs/TEMPLATES.md gives the file's form.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/io/Asset.h"
#include "engine/scene/Node.h"

namespace engine {

// Names the file and the place in it.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Template : public Asset {
public:
    static std::shared_ptr<Template> Load(AssetStore& store, const std::string& path);

    // For reading authored values, such as its size. It is in no scene and its components never run.
    Ref<Node> Root() const { return mRoot.get(); }
    Ref<Node> Instantiate(Ref<Node> parent = {}) const { return mRoot->Copy(parent); }

private:
    std::unique_ptr<Node> mRoot;
};

void RegisterComponent(const std::string& name, Component::Factory factory);

// Lets templates name the component: `RegisterComponent<TipBehaviour>("TipBehaviour")`.
template <class T>
void RegisterComponent(const std::string& name) {
    RegisterComponent(name, MakeComponent<T>);
}

}  // namespace engine
