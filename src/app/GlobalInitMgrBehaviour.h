// Adds the managers that last for the whole process to its node, and keeps that node's tree across scenes.
#pragma once

#include "kernel/InitMgrBehaviour.h"

class GlobalInitMgrBehaviour : public Qv::Kernal::InitMgrBehaviour {
protected:
    void OnInit() override;
    void DontDestroyObj() override { GetNode()->KeepAcrossScenes(); }

private:
    static void InitSysSettings();
    void InitNativeBridge();
    void InitLocalMsgMgr();
    void InitAudioMgr();
    void InitSceneMgr();
    void InitNetMgr();
    static void InitFacade();
    void InitUIMgr();
    void InitToolMgrBehavour();
    // No step of the start-up: the scene itself carries the component that hears the host.
    static void InitSdkCallbackMgr() {}
};
