#include "kernel/OSUIView.h"

void OSUIView::OnRemove() {
    UIView::OnRemove();
    Forward(&IUIView::OnRemove);
    mSubViews.clear();
}

void OSUIView::Forward(void (IUIView::*hook)()) {
    // By index: a panel's hook may create further panels.
    for (size_t i = 0; i < mSubViews.size(); ++i) (*mSubViews[i].*hook)();
}
