/*
 * Changes scenes directly or through a background load whose activation is held back. The
 * background path starts the load, closes the shared screens and stores a progress object with its
 * callback. Tick then reports the progress on each frame and, once it reads 1, lets the scene
 * activate and drops both.
 */
#include "kernel/SceneMgrBehaviour.h"

#include "config/AppBaseDataVO.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "kernel/DarvekFacade.h"
#include "kernel/PopUIView.h"

using namespace engine;

namespace {

// A hair under the progress at which a held load rests.
constexpr float kLoaded = 0.899999f;

std::string NameOf(ScenesOption scene) {
    switch (scene) {
        case ScenesOption::Null: return "Null";
        case ScenesOption::Login: return "Login";
        case ScenesOption::Hall: return "Hall";
        case ScenesOption::Loading: return "Loading";
    }
    // A value without a case of its own gives its number as the name.
    return std::to_string(static_cast<int>(scene));
}

}  // namespace

// The raw value is not rescaled: 0.5 is reported as 0.5, while 0.9 is over the threshold and is
// reported as 1.
float SceneLoadProgress::Progress() const { return mAsync->Progress() >= kLoaded ? 1 : mAsync->Progress(); }

void SceneMgrBehaviour::LoadScene(ScenesOption scene) {
    CurrentScenes = scene;
    Scene::Get().Load(NameOf(scene));
}

void SceneMgrBehaviour::LoadSceneAsync(ScenesOption scene, ProgressUpdate progressUpdate) {
    LoadScenesAsset();
    CurrentScenes = scene;
    LoadSceneRoutine(NameOf(scene), std::move(progressUpdate));
}

void SceneMgrBehaviour::LoadScenesAsset() {
    // A null answer from the loader leaves the field empty, so the next call tries again.
    if (AppBaseDataVO::Ins().ResLoadType != ResLoadType::AssetBundle || ScenesAssetBundle) return;
    if (loadScenesPack) ScenesAssetBundle = loadScenesPack(ScenesName);
}

void SceneMgrBehaviour::LoadSceneRoutine(const std::string& sceneName, ProgressUpdate progressUpdate) {
    // This comes before the clean-up, so that a throw for a missing scene leaves the pop-ups and
    // the progress of an earlier load as they were.
    const std::shared_ptr<SceneLoad> load = Scene::Get().LoadInBackground(sceneName);
    ChangeSceneEvent();
    mProgressUpdate = std::move(progressUpdate);
    mSceneLoadProgress = std::make_shared<SceneLoadProgress>(load);
    load->AllowActivation(false);
}

void SceneMgrBehaviour::ChangeSceneEvent() {
    DarvekFacade::Ins().SendNotification(UIViewDisplayNotificationConstants::HIDE_TIPSPANEL_VIEW);
    // Only empties the stack; the pop-ups' own OnHide is not run, so the mask has to be hidden
    // separately below.
    PopUIView::PopUiMgr().Clear();
    DarvekFacade::Ins().SendNotification(UIViewDisplayNotificationConstants::HIDE_MASK_VIEW);
    onChangeScene.Raise();
}

void SceneMgrBehaviour::Tick() {
    // Copies, since the callback may ask for another load.
    const auto load = mSceneLoadProgress;
    if (!load) return;
    if (const ProgressUpdate report = mProgressUpdate; report && load->Progress() > 0) report(*load);
    // If the callback started another load, the member already holds the new one. Going on would
    // wipe the new load's progress and callback.
    if (load != mSceneLoadProgress || load->Progress() < 1) return;

    load->NotifyEnterScene();
    mSceneLoadProgress = nullptr;
    mProgressUpdate = nullptr;
}

void SceneMgrBehaviour::ShowGameVersionUI() {
    const Ref<Node> canvas = Scene::Get().Find("Main/Canvas4");
    if (!canvas) return;

    const Ref<Node> label = Node::Create("version", canvas);
    label->SetSize({172, 30});
    label->SetPivot({1, 0});
    label->SetAnchors({1, 0}, {1, 0});
    // The pivot and both anchors are at the bottom right, so the label's right edge lies 107 units
    // beyond the canvas's, and 172 - 107 = 65 units of its width stay inside.
    label->SetAnchoredPosition({107, 1});
    const Ref<Text> text = label->Add<Text>();
    text->SetText("V" + Engine::Get().Version());
    text->SetFontSize(20);
    // The label's right part hangs over the screen's edge.
    text->SetAlign(Text::Align::Left);
    label->Add<TextOutline>();
}
