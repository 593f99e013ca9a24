/*
 * Hides the old top before showing a pushed module, and shows the one below again after a pop.
 */
#include "kernel/UIModuleMgr.h"

void UIModuleMgr::PushModule(std::unique_ptr<IUIModule> module) {
    if (!mModules.empty()) mModules.back()->HideModule();
    mModules.emplace_back(std::move(module))->ShowModule();
}

void UIModuleMgr::PopModule() {
    if (mModules.size() <= 1) return;
    HideAndDropTop();
    mModules.back()->ShowModule();
}

void UIModuleMgr::OnCleanup() {
    Behaviour = {};
    while (!mModules.empty()) HideAndDropTop();
}

void UIModuleMgr::HideAndDropTop() {
    // Keeps the module alive through HideModule, which runs when the stack no longer holds it.
    const std::unique_ptr<IUIModule> top = std::move(mModules.back());
    mModules.pop_back();
    top->HideModule();
}
