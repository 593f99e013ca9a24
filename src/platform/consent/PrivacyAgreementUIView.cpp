/*
 * Shows one of two long texts, chosen by the number in the show request. OnControlInit stores the
 * nodes that OnShow and OnHide use, so it has to run before them. Both texts are laid out at each
 * show, whichever is wanted.
 */
#include "platform/consent/PrivacyAgreementUIView.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/menus/MenuActions.h"
#include "util/LogMgr.h"

using namespace engine;
using namespace menus;

namespace {

// Paragraphs grow to fit their text but never shrink: a height of 300 becomes 450 for a text that
// needs 450, and stays 300 for one that needs 200. Every child must carry a Text.
void LayOutFromTop(const Ref<Node>& content) {
    for (const Ref<Node>& paragraph : content->Children()) {
        const Vec2 size = paragraph->Size();
        paragraph->SetSize({size.x, std::max(size.y, paragraph->Get<Text>()->PreferredHeight())});
    }
    // Moves the content back to its start, so a text that was scrolled before opens at the top
    // again.
    content->SetAnchoredPosition({0, 0});
}

}  // namespace

void PrivacyAgreementUIView::OnControlInit() {
    PopUIView::OnControlInit();
    AgreementContent = Keyed("AgreementContent");
    PrivacyContent = Keyed("PrivacyContent");
    AgreementGroup = Keyed("AgreementGroup");
    PrivacyGroup = Keyed("PrivacyGroup");
    ImgMask = Keyed("ImgMask");
    OnClick(Keyed("backBtn"), BackButtonCallback);
}

void PrivacyAgreementUIView::OnShow(const Body* body) {
    PopUIView::OnShow(body);
    const int document = body ? body->ValueInt() : 0;
    LogMgr::Ins().LogInfo(std::to_string(document));
    LayOutFromTop(AgreementContent);
    LayOutFromTop(PrivacyContent);
    ImgMask->SetActive(true);
    // A request without a body counts as 0 and ends here too: the mask is on, and the groups stay
    // as they were.
    if (document != kAgreement && document != kPrivacyPolicy) return;
    AgreementGroup->SetActive(document == kAgreement);
    PrivacyGroup->SetActive(document == kPrivacyPolicy);
}

void PrivacyAgreementUIView::OnHide(const Body* body) {
    PopUIView::OnHide(body);
    ImgMask->SetActive(false);
}

void PrivacyAgreementUIView::BackButtonCallback() {
    PlayClick();
    Notify(Screens::HIDE_PRIVACYAGREEMENT_VIEW);
}
