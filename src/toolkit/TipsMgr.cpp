#include "toolkit/TipsMgr.h"

#include "toolkit/TipBehaviour.h"

using namespace engine;

void TipsMgr::SetText(const std::string& text) {
    if (mUnused.empty()) mUnused.push_back(TipBehaviour::CreateTipBehaviour(Root));
    const Ref<TipBehaviour> item = mUnused.front();
    mUnused.pop_front();

    int slot = static_cast<int>(mUsed.size());
    for (const Ref<TipBehaviour>& older : mUsed) older->MoveToIndex(--slot);
    mUsed.push_back(item);
    item->SetValue(text, [](const Ref<TipBehaviour>& finished) { Ins().Finished(finished); });
}

void TipsMgr::Finished(const Ref<TipBehaviour>& item) {
    // One that was on screen at a release belongs to the old root.
    if (std::erase(mUsed, item) > 0) mUnused.push_back(item);
}

void TipsMgr::Release() {
    Root = nullptr;
    mUnused.clear();
    mUsed.clear();
}
