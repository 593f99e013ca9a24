/*
 * Walks through the consent screen as a player would: agreeing, declining and reading either text.
 * Clicks go to real views whose mediators answer with notifications, and tests compare what was
 * sent, what the model and the preferences hold, and what is visible. Agreeing opens the hall at
 * once but reports the account later, so the waits between the checks matter.
 */
#include "engine/io/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "game/MenusFixture.h"
#include "platform/consent/DeclarationMediator.h"
#include "platform/consent/PrivacyAgreementMediator.h"
#include "toolkit/TipsPanelMediator.h"

using namespace engine;

namespace {

class ConsentTest : public MenusFixture {
protected:
    // The views below are registered by their member initialisers, which run before this body, so
    // a mediator is there to hear the notification.
    ConsentTest() { Open("SHOW_DECLARATION_VIEW"); }

    void ClickAndSettle(const NodeRef& node) {
        Click(node);
        Wait(0.5);
    }

    NodeRef mTexts =
        Register<PrivacyAgreementUIView, PrivacyAgreementMediator>("Templates/View/PrivacyAgreementView");
    NodeRef mView = Register<DeclarationUIView, DeclarationMediator>("Templates/View/PrivacyDeclarationView");
    NodeRef mDialog = Register<TipsPanelUIView, TipsPanelMediator>("Templates/View/TipPanelView");
};

TEST_F(ConsentTest, AgreeingOpensTheHallAndASecondLaterDrawsTheAccount) {
    Shot("consent");
    EXPECT_EQ(Tap(mView->Keyed("BtnAgree")), (Lines{"CHECK_PERMISSION_EVENT", "SHOW_GAMEHALL_VIEW"}));
    EXPECT_TRUE(mModel.PrivacyAgreementDeclared());
    EXPECT_FALSE(mView->IsActive());
    // The waits bracket the delay of one second: nothing has been sent after 0.9 s, and both
    // reports are there after 1.1 s.
    Wait(0.9);
    EXPECT_EQ(Sent(), Lines());
    Wait(0.2);
    EXPECT_EQ(Sent(), (Lines{"REPORT_USER_REGISTER_EVENT", "REPORT_USER_LOGIN_EVENT"}));
    EXPECT_EQ(std::to_string(mModel.AccountID).size(), 9u);
    EXPECT_EQ(Preferences::Get().GetInt("UserID"), mModel.AccountID);
}

TEST_F(ConsentTest, AStoredAccountOnlyLogsIn) {
    // Must be stored before the agreement, as an account found there is kept and no registration
    // is reported.
    Preferences::Get().Set("UserID", 123456789);
    Tap(mView->Keyed("BtnAgree"));
    Wait(1.1);
    EXPECT_EQ(Sent(), Lines{"REPORT_USER_LOGIN_EVENT"});
    EXPECT_EQ(mModel.AccountID, 123456789);
}

TEST_F(ConsentTest, DecliningAsksOnceMoreBeforeItQuits) {
    // Declining only opens a dialog. Its Btn_Config returns to the consent screen, and its
    // Btn_Cancel is what quits, without recording an agreement.
    ClickAndSettle(mView->Keyed("BtnDecline"));
    Shot("consent-declined");
    ClickAndSettle(mDialog->Find("Img_Bg/Btn_List/Btn_Config"));
    EXPECT_EQ(mLog.Take("回心转意！"), 1);
    EXPECT_FALSE(Engine::Get().IsQuitRequested());

    ClickAndSettle(mView->Keyed("BtnDecline"));
    Click(mDialog->Find("Img_Bg/Btn_List/Btn_Cancel"));
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
    EXPECT_FALSE(mModel.PrivacyAgreementDeclared());
}

TEST_F(ConsentTest, EachTextOpensAloneAndAtItsTop) {
    ClickAndSettle(mView->Keyed("BtnAgreement"));
    Shot("consent-agreement");
    EXPECT_TRUE(Shows(mTexts, "AgreementGroup"));
    EXPECT_FALSE(Shows(mTexts, "PrivacyGroup"));

    const Ref<ScrollView> page = mTexts->Keyed("PrivacyContent")->GetAbove<ScrollView>();
    // The first visit ends with the page scrolled by more than 100, so the second one shows that
    // opening the text brings it back to the top.
    for (int visit = 0; visit < 2; ++visit) {
        ClickAndSettle(mTexts->Keyed("backBtn"));
        ClickAndSettle(mView->Keyed("BtnPrivacy"));
        Shot("consent-privacy");
        EXPECT_FALSE(Shows(mTexts, "AgreementGroup"));
        EXPECT_EQ(page->DistanceFromTop(), 0);
        Drag({360, 400}, {360, 900});
        EXPECT_GT(page->DistanceFromTop(), 100);
    }
}

}  // namespace
