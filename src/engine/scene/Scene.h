// The tree of live nodes, and the change from one authored scene ("Scenes/NAME") to the next.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/scene/Node.h"

namespace engine {

class Template;

// A scene that loads over several frames.
class SceneLoad {
public:
    // Where the progress rests while the activation is held.
    static constexpr float kReady = 0.9f;

    float Progress() const { return mProgress; }
    bool IsDone() const { return mProgress >= 1; }
    void AllowActivation(bool allow) { mAllowed = allow; }

private:
    friend class Scene;

    std::string mName;
    std::shared_ptr<Template> mContent;
    float mProgress = 0;
    bool mAllowed = true;
};

class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    // Replaces every root that is not kept, at the start of the next frame. Throws at once for a scene
    // that is missing or damaged. A later request replaces an earlier one.
    void Load(const std::string& name);
    // The same, now: for the first scene, from outside any callback.
    void LoadNow(const std::string& name);
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
    const std::string& CurrentName() const { return mCurrentName; }

    // An active node by name, anywhere, or by a "/" path whose first name may be anywhere.
    Ref<Node> Find(std::string_view path) const;
    // The first T on an active node.
    template <class T>
    Ref<T> FindComponent() const {
        const auto all = mRoot->GetAllBelow<T>();
        return all.empty() ? Ref<T>() : all.front();
    }
    // The nameless node that holds the roots.
    Node& Root() const { return *mRoot; }
    int NodeCount() const;

    // The engine's steps of a frame.
    void AdvanceLoad();
    void StartComponents();
    void TickComponents();
    void LayOutComponents();
    void FreeDestroyed();
    void DestroyAll();

private:
    friend class Component;
    friend class Node;

    void Enter(const std::string& name, const Template& content);

    std::unique_ptr<Node> mRoot;
    std::string mCurrentName;
    std::shared_ptr<SceneLoad> mLoad;
    std::vector<Ref<Component>> mStarting;
    std::vector<Ref<Component>> mStepped;
    std::vector<std::unique_ptr<Object>> mDestroyed;
};

}  // namespace engine
