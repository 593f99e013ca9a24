// One scene component of its class for the whole process, kept across scene changes.
#pragma once

#include "engine/scene/Scene.h"
#include "util/TypeName.h"

namespace Vorn::Utilities {

template <class T>
class SingletonComponent : public engine::Component {
public:
    static T& instance() {
        CreateInstance();
        return *_instance;
    }

    // Takes the one that the scene holds, or else makes one on a node of its own.
    static void CreateInstance() {
        if (!_instance) _instance = engine::Scene::Get().FindComponent<T>();
        if (!_instance) _instance = engine::Node::Create(TypeName(typeid(T)))->template Add<T>();

        // Marked first, so that `Initialize` may use the instance.
        SingletonComponent& component = *_instance;
        if (!std::exchange(component.initialized, true)) component.Initialize();
    }

protected:
    void Created() override {
        if (_instance && _instance.Get() != this) return GetNode()->Destroy();
        GetNode()->KeepAcrossScenes();
    }
    // Once, when the component is first handed out.
    virtual void Initialize() {}

private:
    static inline engine::Ref<T> _instance;
    bool initialized = false;
};

}  // namespace Vorn::Utilities
