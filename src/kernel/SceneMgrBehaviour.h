// Changes scenes: at once, or in the background with progress reports and a clean-up of the shared screens.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/Modes.h"
#include "engine/Event.h"
#include "engine/scene/Scene.h"

// One background load, as its progress callback sees it.
class SceneLoadProgress {
public:
    explicit SceneLoadProgress(std::shared_ptr<engine::SceneLoad> load) : mAsync(std::move(load)) {}

    // From 0 to 1, which it reaches when only the activation is left.
    float Progress() const;
    void NotifyEnterScene() const { mAsync->AllowActivation(true); }

private:
    std::shared_ptr<engine::SceneLoad> mAsync;
};

using ProgressUpdate = std::function<void(const SceneLoadProgress&)>;

class SceneMgrBehaviour : public engine::Component {
public:
    static constexpr auto ScenesName = "Scenes";

    // Empty before the start-up and after the shutdown.
    static engine::Ref<SceneMgrBehaviour> Ins() { return sInstance; }

    // Both throw for a scene that is missing or damaged.
    void LoadScene(ScenesOption scene);
    void LoadSceneAsync(ScenesOption scene, ProgressUpdate progressUpdate = {});

    // Loads the scenes' content pack once, in the mode that uses packs.
    void LoadScenesAsset();
    void ChangeSceneEvent();
    // Puts the application's version in the bottom right corner.
    static void ShowGameVersionUI();

    // The scene last asked for.
    ScenesOption CurrentScenes = ScenesOption::Loading;
    // What the floors above must stop at a background change; raised after the shared screens are closed.
    engine::Event<> onChangeScene;
    // Loads the content pack of that name and answers it, or null.
    std::function<std::shared_ptr<const void>(const std::string& name)> loadScenesPack;

protected:
    void Created() override { sInstance = this; }

private:
    void Tick() override;
    void LoadSceneRoutine(const std::string& sceneName, ProgressUpdate progressUpdate);

    static inline engine::Ref<SceneMgrBehaviour> sInstance;

    std::shared_ptr<const void> ScenesAssetBundle;
    std::shared_ptr<const SceneLoadProgress> mSceneLoadProgress;
    ProgressUpdate mProgressUpdate;
};
