// A pop-up whose child "mask" dims the screen behind it. The mask goes out as soon as the pop-up starts to
// close: it would be seen shrinking otherwise.
#pragma once

#include "kernel/PopUIView.h"

class DimmingPopUIView : public PopUIView {
public:
    using PopUIView::PopUIView;

    void OnShow(const Body* body) override {
        PopUIView::OnShow(body);
        FindChildObject("mask")->SetActive(true);
    }
    void OnHide(const Body* body) override {
        PopUIView::OnHide(body);
        FindChildObject("mask")->SetActive(false);
    }
};
