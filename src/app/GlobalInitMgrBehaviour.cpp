/*
 * Builds the process-wide managers in one fixed sequence, mostly as components on this object's
 * own node. Between them it hands over the callbacks that join layers: the notch test for the
 * toolkit, the pack loader and the scene-change handlers for the scene manager. Those callbacks
 * capture nothing and look up their singletons when they run.
 */
#include "app/GlobalInitMgrBehaviour.h"

#include "app/GlobalUIMgrBehaviour.h"
#include "engine/Engine.h"
#include "engine/io/Host.h"
#include "kernel/DarvekFacade.h"
#include "kernel/LocalMsgMgrBehaviour.h"
#include "kernel/SceneMgrBehaviour.h"
#include "net/tcp/GameNetMgr.h"
#include "net/update/UpdateHelper.h"
#include "platform/bridge/SdkMgr.h"
#include "platform/tools/ToolMgrBehaviour.h"
#include "resources/AssetBundleLoader.h"
#include "toolkit/AudioSourceMgrBehaviour.h"
#include "toolkit/MusicMgr.h"
#include "toolkit/UICameraHelper.h"
#include "util/SimpleRoutineMgr.h"

// Each manager may use those before it when it is created.
void GlobalInitMgrBehaviour::OnInit() {
    // The message manager comes before the audio, scene, net and screen managers because it
    // becomes the host of their routines.
    InitSysSettings();
    InitNativeBridge();
    InitLocalMsgMgr();
    InitAudioMgr();
    InitSceneMgr();
    InitNetMgr();
    InitFacade();
    InitUIMgr();
    InitToolMgrBehavour();
}

void GlobalInitMgrBehaviour::InitSysSettings() {
    // Frames are paced by the target rate, about 16.7 ms each, with the vertical sync count at 0.
    engine::Engine::Get().framePolicy = {
        .vSyncCount = 0, .targetFrameRate = 60, .runInBackground = true, .screenNeverSleeps = true};
}

// The toolkit lies below the bridge, so it is handed what it needs of it.
void GlobalInitMgrBehaviour::InitNativeBridge() {
    UICameraHelper::IsNotchedIPhone = [] {
        // The platform is tested first, so the bridge is asked about the notch on an iPhone only.
        return engine::Host::Get().GetPlatform() == engine::Platform::IPhone &&
               SdkMgr::Ins().CheckLiuHaibing();
    };
}

void GlobalInitMgrBehaviour::InitLocalMsgMgr() {
    const auto messages = GetNode()->GetOrAdd<LocalMsgMgrBehaviour>();
    // The routines that the managers start at their creation need a host that outlasts the first scene.
    SimpleRoutineMgr::Ins().SetBehaviour(messages);
}

void GlobalInitMgrBehaviour::InitAudioMgr() { GetNode()->GetOrAdd<AudioSourceMgrBehaviour>(); }

void GlobalInitMgrBehaviour::InitSceneMgr() {
    const auto scenes = GetNode()->GetOrAdd<SceneMgrBehaviour>();
    // A single slot, unlike onChangeScene below, which takes several handlers.
    scenes->loadScenesPack = [](const std::string& name) {
        return AssetBundleLoader::Ins().LoadScenesAsset(name);
    };
    scenes->onChangeScene.Add([] { UpdateHelper::Ins().ChangeScenesHandle(); });
    scenes->onChangeScene.Add([] { MusicMgr::Ins().StopAllEffect(); });
}

void GlobalInitMgrBehaviour::InitNetMgr() { GetNode()->GetOrAdd<Qv::Kernal::GameNetMgr>(); }

// The returned instance is dropped; the call is made here so that the facade is reached before the
// screen manager is added.
void GlobalInitMgrBehaviour::InitFacade() { DarvekFacade::Ins(); }

void GlobalInitMgrBehaviour::InitUIMgr() { GetNode()->GetOrAdd<GlobalUIMgrBehaviour>(); }

void GlobalInitMgrBehaviour::InitToolMgrBehavour() { GetNode()->GetOrAdd<ToolMgrBehaviour>(); }
