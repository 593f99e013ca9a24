// The screen that holds the toasts. Every request to show it adds one, and it is never hidden.
#pragma once

#include "kernel/UIView.h"

class TipsUIView : public UIView {
public:
    TipsUIView(int viewId, engine::Ref<engine::Node> viewRoot, engine::Ref<UIMgrBehaviour> behaviour);

    bool IsCanShow(const Body* body) override { return body && !body->Value.IsEmpty(); }
    void OnShow(const Body* body) override;
    // Leaves the root in the scene.
    void OnRemove() override;
    bool IsRepeat() const override { return true; }
};
