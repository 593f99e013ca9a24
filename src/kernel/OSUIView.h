// A screen that owns sub-panels and passes its first three set-up hooks and its removal on to them.
#pragma once

#include <memory>
#include <vector>

#include "kernel/UIView.h"

class SubUIView;

class OSUIView : public UIView {
public:
    using UIView::UIView;

    template <class T>
    engine::Ref<T> CreateSubUIView() {
        const auto panel = std::make_shared<T>(this);
        // A panel gets only the hooks that are forwarded after it is added, or while it is added
        // by another panel's hook. A screen that makes its panels in its own OnControlInit must do
        // so before calling the one below.
        mSubViews.push_back(panel);
        return panel.get();
    }

    void OnControlInit() override { Forward(&IUIView::OnControlInit); }
    void OnValueInit0() override { Forward(&IUIView::OnValueInit0); }
    void OnRegControlEvent() override { Forward(&IUIView::OnRegControlEvent); }
    void OnRemove() override;

private:
    void Forward(void (IUIView::*hook)());

    // Keeps the panels alive until OnRemove has forwarded the removal and clears the list.
    std::vector<std::shared_ptr<SubUIView>> mSubViews;
};

class SubUIView : public engine::Object, public IUIView {
public:
    explicit SubUIView(engine::Ref<OSUIView> parentView) : ParentView(std::move(parentView)) {}

    template <class T>
    engine::Ref<T> FindChildComponent(std::string_view path) const {
        // The search is the parent screen's, so the path is the one the parent itself would use.
        return ParentView->FindChildComponent<T>(path);
    }

    engine::Ref<OSUIView> ParentView;
};
