// The stack of toasts on screen, the newest lowest, and the pool of those that have finished.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "util/Singleton.h"

class TipBehaviour;

class TipsMgr : public Singleton<TipsMgr> {
public:
    // New toasts are made under it.
    engine::Ref<engine::Node> Root;

    void SetText(const std::string& text);
    void Finished(const engine::Ref<TipBehaviour>& item);
    // Forgets the root and the toasts; their nodes stay as they are.
    void Release();

private:
    std::deque<engine::Ref<TipBehaviour>> mUnused;
    // Oldest first.
    std::vector<engine::Ref<TipBehaviour>> mUsed;
};
