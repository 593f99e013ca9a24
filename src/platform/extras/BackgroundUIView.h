// A screen that holds one background at a time, made from the template whose path it is given.
#pragma once

#include <string>

#include "kernel/UIView.h"

class BackgroundUIView : public UIView {
public:
    using UIView::UIView;

    void OnShow(const Body* body) override;
    // Without a value the background stays.
    void SetBag(const Body* body);

private:
    std::string mCurrentBackground;
    engine::Ref<engine::Node> mBackground;
};
