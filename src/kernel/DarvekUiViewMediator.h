// The mediator of one screen: it binds a pair of notifications to the showing and hiding of that screen.
//
//     class HallMediator : public DarvekUiViewMediator<HallUIView> {
//     public:
//         static constexpr auto NAME = "HallMediator";
//         HallMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
//             : DarvekUiViewMediator(NAME, view, uiMgr, SHOW_HALL_VIEW, HIDE_HALL_VIEW) {}
//     };
#pragma once

#include <string>

#include "kernel/DarvekMediator.h"
#include "kernel/UIMgr.h"

template <class T>
class DarvekUiViewMediator : public DarvekMediator {
public:
    // Throws a CastError when the screen is not a T.
    DarvekUiViewMediator(std::string name, const engine::Ref<UIView>& view, engine::Ref<UIMgr> uiMgr,
                         std::string showName, std::string hideName)
        : DarvekMediator(std::move(name)),
          mView(view.As<T>()),
          mUIMgr(std::move(uiMgr)),
          mShowValue(std::move(showName)),
          mHideValue(std::move(hideName)) {
        const UIView& given = *view;
        if (!mView) throw CastError(typeid(given), typeid(T));
    }

    const engine::Ref<T>& UIViewObj() const { return mView; }
    const engine::Ref<UIMgr>& UIMgrObj() const { return mUIMgr; }
    const std::string& ShowValue() const { return mShowValue; }
    const std::string& HideValue() const { return mHideValue; }

    void OnRegister() override {
        OnDisplayRegister();
        DarvekMediator::OnRegister();
    }

private:
    void OnDisplayRegister() {
        RegNotifyHandler(mShowValue, {this, &DarvekUiViewMediator::ShowView});
        RegNotifyHandler(mHideValue, {this, &DarvekUiViewMediator::HideView});
    }
    void ShowView(const Body* body) {
        if (mView) mUIMgr->ShowUI(mView->ViewId(), body);
    }
    void HideView(const Body* body) {
        if (mView) mUIMgr->HideUI(mView->ViewId(), body);
    }

    engine::Ref<T> mView;
    engine::Ref<UIMgr> mUIMgr;
    std::string mShowValue;
    std::string mHideValue;
};
