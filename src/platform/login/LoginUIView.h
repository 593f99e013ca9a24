// The login screen: the buttons that the server's game configuration allows, or the bar of an asset update in
// their place. Soon after it is built it logs in with the stored account. The buttons lead nowhere yet.
#pragma once

#include <functional>

#include "config/Modes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kernel/UIView.h"

enum class UpdateResult;

class LoginUIView : public UIView {
public:
    using UIView::UIView;

    void OnControlInit() override;
    void OnStart() override;
    // The screen stays up until its parent goes.
    void OnRemove() override {}

    // `callback` may be empty. It is not called for an update that times out.
    void UpdateGameAssets(SvrType svrType, std::function<void()> callback);

private:
    // The bridge has stored the WeChat user by then; no request is made of it yet.
    void OnWxLogin(const Body&) {}

    void SetUpdating(bool updating);
    void ShowProgress(float progress);
    void FinishUpdate(UpdateResult result, const std::function<void()>& callback);

    engine::Ref<engine::Slider> _mProgressSlider;
    engine::Ref<engine::Text> _mTxtProgress, _mTxtTips;
    engine::Ref<engine::Node> _trBtns;
    engine::Ref<engine::Node> mWeiXinLoginBtn, mTouristLoginBtn, mPhoneLoginBtn;
};
