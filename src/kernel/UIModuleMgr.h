// A stack of modules, each a group of screens, of which the top one is shown.
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"

class UIMgrBehaviour;

class IUIModule {
public:
    virtual ~IUIModule() = default;

    virtual void ShowModule() = 0;
    virtual void HideModule() = 0;
};

class UIModuleMgr {
public:
    void PushModule(std::unique_ptr<IUIModule> module);
    // The last module is never popped.
    void PopModule();
    void OnCleanup();

    engine::Ref<UIMgrBehaviour> Behaviour;

private:
    void HideAndDropTop();

    std::vector<std::unique_ptr<IUIModule>> mModules;
};
