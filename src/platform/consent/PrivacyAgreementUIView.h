// A pop-up that shows the service agreement or the privacy policy as a scrolling text.
#pragma once

#include "kernel/PopUIView.h"

class PrivacyAgreementUIView : public PopUIView {
public:
    // The value of a show request.
    static constexpr int kAgreement = 1, kPrivacyPolicy = 2;

    using PopUIView::PopUIView;

    void OnControlInit() override;
    void OnShow(const Body* body) override;
    void OnHide(const Body* body) override;

private:
    static void BackButtonCallback();

    engine::Ref<engine::Node> AgreementContent, PrivacyContent;
    engine::Ref<engine::Node> AgreementGroup, PrivacyGroup, ImgMask;
};
