// The screen manager of the scene "Loading": it loads the level table and opens the loading screen.
#pragma once

#include "kernel/UIMgrBehaviour.h"

class LoadingModule : public IUIModule {
public:
    void ShowModule() override;
    void HideModule() override {}
};

class LoadingUIMgrBehaviour : public UIMgrBehaviour {
protected:
    void OnInit() override;
    void InitUIViews() override;
    void RegMediators() override;
    void InitFinish() override;
    void OnCleanup() override;

private:
    NodeRef mLoadingRoot;
};
