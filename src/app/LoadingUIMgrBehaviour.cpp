/*
 * Builds the screens of the loading scene under one root and opens the loading screen through a
 * notification rather than a direct call. OnInit must run before InitUIViews, which hands the root
 * to both screens as their parent. The module pushed at the end sends the notification that
 * LoadingMediator names as its show message.
 */
#include "app/LoadingUIMgrBehaviour.h"

#include "app/LoadingUIView.h"
#include "config/AppBaseDataVO.h"
#include "config/ResTagConstants.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "config/UIViewIDConstants.h"
#include "config/UIViewResConstants.h"
#include "kernel/DarvekFacade.h"
#include "resources/DataManager.h"
#include "resources/DepthResMgr.h"
#include "util/SimpleRoutineMgr.h"

using Ids = UIViewIDConstants;
using Paths = UIViewResConstants;

void LoadingModule::ShowModule() {
    DarvekFacade::Ins().SendNotification(UIViewDisplayNotificationConstants::SHOW_LOADING_VIEW);
}

void LoadingUIMgrBehaviour::OnInit() {
    mLoadingRoot = CreateUIObject("Loading");
    AppBaseDataVO::Ins().CurrentEnvContext = EnvContext::LOADING;
    SimpleRoutineMgr::Ins().SetBehaviour(this);
    DataManager::Ins().LoadAll();
}

void LoadingUIMgrBehaviour::InitUIViews() {
    // Registered before the loading screen so that the background lies behind it, and active at
    // once because no mediator is registered to open it.
    RegResUIView<CommonBgUIView>(Ids::CommonBgUIView, Paths::CommonBgUIView_TEMPLATE_PATH, mLoadingRoot,
                                 /*active=*/true);
    RegResUIView<LoadingUIView>(Ids::LOADING_VIEW, Paths::LOADING_TEMPLATE_PATH, mLoadingRoot);
}

void LoadingUIMgrBehaviour::RegMediators() { RegMediator<LoadingMediator>(Ids::LOADING_VIEW); }

void LoadingUIMgrBehaviour::InitFinish() { UIModuleMgrObj().PushModule(std::make_unique<LoadingModule>()); }

void LoadingUIMgrBehaviour::OnCleanup() {
    DepthResMgr::Ins().Release(ResTagConstants::LOADING);
    SimpleRoutineMgr::Ins().StopAllRoutines();
    // The root stays unset until OnInit has run, hence the check.
    if (mLoadingRoot) mLoadingRoot->Destroy();
}
