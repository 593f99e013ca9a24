/*
 * Holds the tree of live nodes under one root, swaps its authored content and runs the steps of a
 * frame on its components. A requested load waits in mLoad until AdvanceLoad passes it to Enter,
 * which destroys the roots that are not kept, adopts copies of the new ones and awakens their
 * components. The frame steps walk their lists by index, because a callback may add to them, and
 * skip refs whose component is gone. FreeDestroyed then prunes mStepped and deletes what
 * mDestroyed owns.
 */
#include "engine/scene/Scene.h"

#include "engine/io/Assets.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

std::shared_ptr<Template> SceneContent(const std::string& name) {
    auto content = Assets::Get().Load<Template>("Scenes/" + name);
    if (!content) throw TemplateError("there is no scene named " + name);
    return content;
}

// Looks from this node first and then inside its active children, so an inactive match is passed
// over and the search goes on deeper.
Ref<Node> FindActive(const Node& parent, std::string_view path) {
    if (Ref<Node> found = parent.Find(path); found && found->IsActiveInHierarchy()) return found;
    for (const Ref<Node>& child : parent.Children()) {
        if (Ref<Node> found = child->IsActive() ? FindActive(*child, path) : nullptr) return found;
    }
    return {};
}

int CountBelow(const Node& parent) {
    int count = parent.ChildCount();
    for (const Ref<Node>& child : parent.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

Scene::Scene() : mRoot(std::make_unique<Node>()) { mRoot->mInScene = mRoot->mActiveInHierarchy = true; }

Scene::~Scene() = default;

// Starting at kReady passes the progress test in AdvanceLoad, so the scene is entered at its next
// call instead of the one after.
void Scene::Load(const std::string& name) { LoadInBackground(name)->mProgress = SceneLoad::kReady; }

void Scene::LoadNow(const std::string& name) { Enter(name, *SceneContent(name)); }

std::shared_ptr<SceneLoad> Scene::LoadInBackground(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->mName = name;
    // Throws before mLoad changes, so a failed request leaves an earlier one pending.
    load->mContent = SceneContent(name);
    return mLoad = load;
}

// Reading a scene takes well under a frame, so a background load is ready in the next one and may be
// entered in the one after.
void Scene::AdvanceLoad() {
    if (!mLoad) return;
    if (std::exchange(mLoad->mProgress, SceneLoad::kReady) < SceneLoad::kReady || !mLoad->mAllowed) return;
    // mLoad is emptied before Enter, so that a load requested while components awaken is kept for
    // the next call; the local pointer keeps the content alive meanwhile.
    const std::shared_ptr<SceneLoad> load = std::exchange(mLoad, nullptr);
    load->mProgress = 1;
    Enter(load->mName, *load->mContent);
}

void Scene::Enter(const std::string& name, const Template& content) {
    for (const Ref<Node>& root : mRoot->Children()) {
        if (root && !root->mKept) root->Destroy();
    }
    mCurrentName = name;

    // All roots stand before any component is created, so that each can find the others.
    const std::unique_ptr<Node> holder = content.Root()->CopyTree();
    const std::vector<Component*> components = holder->AllComponents();
    for (auto& root : holder->mChildren) mRoot->Adopt(std::move(root));
    // The holder's own components come first in the list and are skipped, since the holder itself
    // dies here. With 2 of its own out of 7, the last 5 awaken.
    Node::Awaken({components.begin() + holder->mComponents.size(), components.end()});
}

Ref<Node> Scene::Find(std::string_view path) const { return FindActive(*mRoot, path); }

int Scene::NodeCount() const { return CountBelow(*mRoot); }

void Scene::StartComponents() {
    // What a start makes or activates is started too.
    for (size_t i = 0; i < mStarting.size(); ++i) {
        Component* component = mStarting[i].Get();
        // The exchange marks the component before the call, so one listed twice hears Started
        // once.
        if (component && component->mRunning && !std::exchange(component->mStarted, true)) {
            component->Hear(&Component::Started, "Started");
        }
    }
    mStarting.clear();
}

void Scene::TickComponents() {
    for (size_t i = 0; i < mStepped.size(); ++i) {
        Component* component = mStepped[i].Get();
        if (component && component->mRunning && component->mStarted && component->mTicks) {
            component->Hear(&Component::Tick, "Tick");
        }
    }
}

void Scene::LayOutComponents() {
    for (size_t i = 0; i < mStepped.size(); ++i) {
        Component* component = mStepped[i].Get();
        if (component && component->mRunning && component->mLaysOut)
            component->Hear(&Component::Layout, "Layout");
    }
}

void Scene::FreeDestroyed() {
    std::erase_if(mStepped, [](const Ref<Component>& ref) {
        Component* component = ref.Get();
        // mListed is kept in step with membership of mStepped: it is cleared for a live component
        // that is dropped here.
        if (component) component->mListed = component->mRunning && (component->mTicks || component->mLaysOut);
        return !component || !component->mListed;
    });
    // A destructor may destroy more.
    while (!mDestroyed.empty()) std::exchange(mDestroyed, {});
}

void Scene::DestroyAll() {
    // The scene's own roots go before the kept ones, which they rely on.
    for (const Ref<Node>& root : mRoot->Children()) {
        if (root && !root->mKept) root->Destroy();
    }
    while (mRoot->ChildCount() > 0) mRoot->mChildren.back()->Destroy();
    FreeDestroyed();
}

}  // namespace engine
