// A stack of open pop-ups, in which each stands at most once.
#pragma once

#include <algorithm>
#include <vector>

#include "kernel/UIView.h"

namespace Qv::Kernal {

class PopUIMgr {
public:
    void Push(const engine::Ref<UIView>& view) {
        if (std::find(mStacks.begin(), mStacks.end(), view) == mStacks.end()) mStacks.push_back(view);
    }
    // Takes the top off, and answers the one that is on top then.
    engine::Ref<UIView> Pop() {
        if (!mStacks.empty()) mStacks.pop_back();
        return Top();
    }
    void Clear() { mStacks.clear(); }
    int Count() const { return static_cast<int>(mStacks.size()); }

private:
    engine::Ref<UIView> Top() const { return mStacks.empty() ? nullptr : mStacks.back(); }

    std::vector<engine::Ref<UIView>> mStacks;
};

}  // namespace Qv::Kernal
