/*
 * Drives the toast, confirm dialog, mask, spinner and message log through their mediators and
 * through notifications on DarvekFacade, then checks the node tree, the texts and which button
 * hears a click. The fixture builds a small Main scene, and the component on its root registers
 * the views and mediators, so that one Show call ends in changes to nodes the tests can look up.
 * Waits stand between a request and its check because the views appear, move and leave over time.
 * Callbacks write into one list that is emptied on each reading, so the order of clicks and checks
 * matters.
 */
#include "config/LocalMsgIdConstants.h"
#include "config/UIViewIDConstants.h"
#include "kernel/DarvekFacade.h"
#include "kernel/UIMgrBehaviour.h"
#include "toolkit/ChrysanthemumMediator.h"
#include "toolkit/MaskMediator.h"
#include "toolkit/MsgMediator.h"
#include "toolkit/TipBehaviour.h"
#include "toolkit/TipsMediator.h"
#include "toolkit/TipsPanelMediator.h"
#include "toolkit/ToolkitTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Ids = UIViewIDConstants;
// The id of a second pop-up that gets a view but no mediator; the stacking test shows and hides it
// directly through UIMgrObj.
constexpr int kLowerPopUp = 1;

// The confirm dialog and the lower pop-up both hang under the UI root, Canvas1, as siblings. That
// lets the mask be slotted in below whichever of them is on top, while its resting place is
// Canvas3.
class Screens : public UIMgrBehaviour {
    std::string GetUIRootName() const override { return "Canvas1"; }
    void InitUIViews() override {
        const std::string folder = "Templates/DisuseTenplates/";
        RegUIView<MaskUIView>(Ids::MASK_VIEW, folder + "MaskView", Canvas3());
        RegUIView<TipsUIView>(Ids::TIPS_VIEW, folder + "TipsView", Canvas4());
        RegUIView<ChrysanthemumUIView>(Ids::CHRYSANTHEMUM_VIEW, folder + "ChrysanthemumView", Canvas4());
        RegUIView<TipsPanelUIView>(Ids::TIPSPANEL_VIEW, "Templates/View/TipPanelView", UIRoot());
        // The bare name matches the Lower.json that the fixture adds, so this must stay in step
        // with that file name.
        RegUIView<PopUIView>(kLowerPopUp, "Lower", UIRoot());
    }
    void RegMediators() override {
        RegMediator<MaskMediator>(Ids::MASK_VIEW);
        RegMediator<TipsMediator>(Ids::TIPS_VIEW);
        RegMediator<ChrysanthemumMediator>(Ids::CHRYSANTHEMUM_VIEW);
        RegMediator<TipsPanelMediator>(Ids::TIPSPANEL_VIEW);
    }
};

// Holds the scene and direct references to the nodes the tests touch most. The references are
// looked up once, which works because the views are hidden and reused rather than rebuilt for each
// Show.
class Dialogs : public ToolkitTest {
protected:
    Dialogs() {
        AddFile("Lower.json", R"({"children": [
            {"name": "button", "position": [0, 500], "size": [200, 100], "Button": {}}]})");
        AddFile("Main.json", R"({"children": [
            {"name": "Canvas1", "Canvas": {}, "children": [
                {"name": "scenery", "Image": {"sprite": "Backgrounds/Hall/picture"}, "Button": {}}]},
            {"name": "Canvas3", "Canvas": {}},
            {"name": "Canvas4", "Canvas": {}}]})");
        mMain = SimpleResMgr::Ins().Instantiation("Main");
        // Both files have to be added before this point. Adding the component also creates the
        // registered views, as the Find calls below already reach into TipPanelView.
        mScreens = mMain->Add<Screens>();
        mDialog = mMain->Find("Canvas1/TipPanelView");
        mConfirm = mDialog->Find("Img_Bg/Btn_List/Btn_Config");
        mCancel = mDialog->Find("Img_Bg/Btn_List/Btn_Cancel");
        mToasts = mMain->Find("Canvas4/TipsView");
        mSpinner = mMain->Find("Canvas4/ChrysanthemumView");
    }

    std::function<void()> Note(const std::string& what) {
        return [this, what] { mHeard.push_back(what); };
    }
    // Takes the notes and leaves the list empty, so a check sees only what was heard since the one
    // before.
    std::vector<std::string> Heard() { return std::exchange(mHeard, {}); }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const auto& text : mToasts->GetAllBelow<Text>()) texts.push_back(text->GetText());
        return texts;
    }
    // Serves only bodies that carry a value. A hide with a duration, or with no body at all, goes
    // to the facade directly.
    static void Send(std::string_view name, Boxed value) {
        DarvekFacade::Ins().SendNotification(name, Body::ValueFactory(std::move(value)));
    }

    NodeRef mMain, mDialog, mConfirm, mCancel, mToasts, mSpinner;
    Ref<Screens> mScreens;
    std::vector<std::string> mHeard;
};

TEST_F(Dialogs, AToastRisesHoldsFadesAndIsReused) {
    TipsMediator::Show("再按一次退出游戏");
    const auto toast = mToasts->Child(0);
    const auto group = toast->Get<CanvasGroup>();
    EXPECT_EQ(toast->Position().y, 100);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
    EXPECT_FLOAT_EQ(toast->Size().x, toast->Find("Text")->Get<Text>()->PreferredWidth() + 50);

    // The checkpoints fall at 0.95 s, 1.4 s and 1.6 s: resting at 130 and fully opaque, then risen
    // to 190 but still active, then switched off.
    Wait(0.95);
    EXPECT_EQ(toast->Position().y, 130);
    EXPECT_EQ(group->Alpha(), 1);
    Wait(0.45);
    EXPECT_EQ(toast->Position().y, 190);
    EXPECT_TRUE(toast->IsActive());
    Wait(0.2);
    EXPECT_FALSE(toast->IsActive());

    // An empty value must not produce a toast. If it did, the list below would hold more than
    // "again" or the view would have a second child.
    Send("SHOW_TIPS_VIEW", {});
    TipsMediator::Show("again");
    EXPECT_THAT(Toasts(), ElementsAre("again"));
    EXPECT_EQ(mToasts->ChildCount(), 1);
}

TEST_F(Dialogs, ToastsOfOneMomentStackFitTheScreenAndLetThePointerThrough) {
    TipsMediator::Show("网络错误，请稍后再试；如果还是连接不上，请检查手机的网络设置");
    TipsMediator::Show("重新连接失败!");
    TipsMediator::Show("再按一次退出游戏");
    Wait(0.5);
    Shot("toasts");
    // Newer toasts push older ones up: the third rests at 130, the second stands at 205, and the
    // first is placed by its own height because its long text makes it taller. That text also
    // reaches the width limit of 720.
    EXPECT_EQ(mToasts->Child(0)->Position().y, 205 + mToasts->Child(0)->Size().y);
    EXPECT_EQ(mToasts->Child(1)->Position().y, 205);
    EXPECT_EQ(mToasts->Child(2)->Position().y, 130);
    EXPECT_NEAR(mToasts->Child(0)->WorldRect().width, 720, 0.01);

    mMain->Find("Canvas1/scenery")->Get<Button>()->onClick.Add(Note("scenery"));
    // The click is aimed at a toast, yet the scenery button on Canvas1 has to hear it, so no part
    // of a toast may take the pointer.
    Click(mToasts->Child(2));
    EXPECT_THAT(Heard(), ElementsAre("scenery"));
}

TEST_F(Dialogs, TheConfirmDialogGivesOneAnswerForEachShow) {
    TipsPanelMediator::Show("重新连接失败，请检查网络后重试。是否再试一次？", Note("yes"), Note("no"));
    // This comes while the first dialog is still up and must be dropped whole; otherwise its
    // callback would replace the first pair and "refused" would be heard.
    TipsPanelMediator::Show("refused", Note("refused"));
    Wait(0.4);
    Shot("confirm");
    Click(mCancel);
    // The dialog is already on its way out here but not yet inactive. A second click in that gap
    // must not give a second answer.
    Click(mConfirm);
    EXPECT_THAT(Heard(), ElementsAre("no"));
    Wait(0.4);
    EXPECT_FALSE(mDialog->IsActive());

    // With a single callback there is nothing to cancel, so the cancel button, which the earlier
    // Show used, has to be switched off again.
    TipsPanelMediator::Show("发现新版本", Note("only"));
    Wait(0.4);
    Shot("confirm-single");
    EXPECT_EQ(TextOf(mDialog->Find("Img_Bg/Txt_Content")), "发现新版本");
    EXPECT_FALSE(mCancel->IsActive());
    Click(mConfirm);
    EXPECT_THAT(Heard(), ElementsAre("only"));
}

TEST_F(Dialogs, StackedPopUpsHandTheMaskOn) {
    const auto lower = mMain->Find("Canvas1/Lower"), mask = mMain->Find("Canvas3/MaskView");
    lower->Find("button")->Get<Button>()->onClick.Add(Note("lower"));
    mMain->Find("Canvas1/scenery")->Get<Button>()->onClick.Add(Note("scenery"));
    // The dialog's own backdrop would hide a mask that is in the wrong place.
    mDialog->Find("Img_Mask")->Get<Image>()->SetHitTarget(false);
    // Clicks the lower pop-up's button and then a corner point outside it. What is heard tells
    // where the mask is: "lower" alone means just beneath the lower pop-up, nothing means above
    // it, and "scenery" twice means no mask is in the way.
    const auto reached = [&] {
        Click(lower->Find("button"));
        Click({10, 10});
        return Heard();
    };

    mScreens->UIMgrObj().ShowUI(kLowerPopUp, nullptr);
    Wait(0.4);
    EXPECT_THAT(reached(), ElementsAre("lower"));

    TipsPanelMediator::Show("on top", Note("yes"));
    Wait(0.4);
    EXPECT_THAT(reached(), IsEmpty());
    Click(mConfirm);
    // The "yes" comes from the click above, the "lower" from the probe. The mask has to drop back
    // beneath the lower pop-up as soon as the dialog starts to close, not when its hide has ended.
    EXPECT_THAT(reached(), ElementsAre("yes", "lower"));
    Wait(0.4);
    EXPECT_THAT(reached(), ElementsAre("lower"));

    mScreens->UIMgrObj().HideUI(kLowerPopUp, nullptr);
    // While the last pop-up is still hiding, the mask keeps blocking both points; only after the
    // wait do clicks get through to the scenery.
    EXPECT_THAT(reached(), IsEmpty());
    Wait(0.4);
    EXPECT_THAT(reached(), ElementsAre("scenery", "scenery"));
    EXPECT_EQ(mask->Path(), "Main/Canvas3/MaskView");
}

TEST_F(Dialogs, TheMaskSurvivesAShowDuringItsHideAndTheLossOfItsScene) {
    const auto doomed = Node::Create("doomed", mMain->Find("Canvas1"));
    const auto popUp = Node::Create("popUp", doomed);
    Send("SHOW_MASK_VIEW", popUp);
    DarvekFacade::Ins().SendNotification("HIDE_MASK_VIEW", Body::DurationFactory(0.35f));
    // Shown again while the 0.35 s hide is running. The wait of 0.5 s goes past the end of that
    // hide, which would switch the mask off if it had not been cancelled.
    Send("SHOW_MASK_VIEW", popUp);
    Wait(0.5);
    EXPECT_TRUE(doomed->Find("MaskView")->IsActive());

    // The mask is a child of this node now and is lost with it. The hide that follows must cope
    // with having no mask, and the next Show must bring one back.
    doomed->Destroy();
    DarvekFacade::Ins().SendNotification("HIDE_MASK_VIEW");
    TipsPanelMediator::Show("later", {});
    const auto mask = mMain->Find("Canvas1/MaskView");
    EXPECT_TRUE(mask->IsActive());
    // One index below the dialog means directly behind it, with no sibling between the two.
    EXPECT_EQ(mask->SiblingIndex() + 1, mDialog->SiblingIndex());
}

TEST_F(Dialogs, TheMessageLogKeepsItsLastThirteenLinesAndLetsThePointerThrough) {
    mScreens->RegUIView<MsgUIView>(Ids::MSG_VIEW, "Templates/View/MsgView", mScreens->Canvas4());
    mScreens->RegMediator<MsgMediator>(Ids::MSG_VIEW);
    const auto content = mMain->Find("Canvas4/MsgView/Content");
    // Each hide goes out before its show, so the last message is a show and the log must end up
    // visible. Fourteen lines against a limit of thirteen push out exactly the first, so the text
    // starts at Count=2.
    for (int line = 1; line <= 14; ++line) {
        LocalMsgMgrBehaviour::SendAsynLocalMsg(LocalMsgIdConstants::HIDE_MSG_VIEW);
        LocalMsgMgrBehaviour::SendAsynLocalMsg(LocalMsgIdConstants::SHOW_MSG_VIEW,
                                               "Recv->[Count=" + std::to_string(line) + "]");
    }
    // The messages are sent asynchronously, so the text is read only after a step has let them
    // through.
    Step();
    Shot("message-log");
    EXPECT_TRUE(content->IsActiveInHierarchy());
    EXPECT_THAT(TextOf(content), testing::StartsWith("Recv->[Count=2]\n"));
    EXPECT_THAT(TextOf(content), testing::EndsWith("\nRecv->[Count=14]"));

    mMain->Find("Canvas1/scenery")->Get<Button>()->onClick.Add(Note("scenery"));
    Click(content);
    EXPECT_THAT(Heard(), ElementsAre("scenery"));
}

TEST_F(Dialogs, TheSpinnerTimesOutFromWhenItAppears) {
    ChrysanthemumMediator::Show();
    // Appears after 1 s and times out 7 s later. The bare Show before it must neither bring up the
    // spinner by itself nor block this one.
    ChrysanthemumMediator::Show("重新连接失败!", "正在尝试重新连接...", 1, 7, [&] {
        // The callback runs first: at this moment the spinner is still up and the failure toast
        // has not been made.
        EXPECT_TRUE(mSpinner->IsActive());
        EXPECT_THAT(Toasts(), IsEmpty());
        mHeard.push_back("timed out");
    });
    Wait(0.9);
    EXPECT_FALSE(mSpinner->IsActive());
    // A request made while another is pending is dropped, and a hide with a key other than the
    // pending one's changes nothing.
    ChrysanthemumMediator::Show("refused", "请求登录中...", 0, 1, Note("refused"));
    Send("CHRYSANHIDEMSG", "请求登录中...");

    // Now at 7.9 s. Counted from the call the limit would have passed at 7 s; counted from the
    // appearance it ends at 1 + 7 = 8 s, which the next wait of 0.2 s crosses.
    Wait(7);
    Shot("spinner");
    EXPECT_TRUE(mSpinner->IsActive());
    EXPECT_EQ(TextOf(mSpinner->Find("txt_Content")), "正在尝试重新连接...");
    EXPECT_NE(mSpinner->Find("spinner")->Rotation(), 0);
    Wait(0.2);
    EXPECT_FALSE(mSpinner->IsActive());
    EXPECT_THAT(Heard(), ElementsAre("timed out"));
    EXPECT_THAT(Toasts(), ElementsAre("重新连接失败!"));
}

TEST_F(Dialogs, TheSpinnersKeyCallsItOffBeforeAndAfterItAppears) {
    // With a delay of 1 s, 0.5 s falls before the spinner appears and 1.5 s after it.
    for (const double seconds : {0.5, 1.5}) {
        ChrysanthemumMediator::Show("failed", "key", 1, 1, Note("timed out"));
        Wait(seconds);
        EXPECT_EQ(mSpinner->IsActive(), seconds > 1);
        Send("CHRYSANHIDEMSG", "key");
        // The 3 s watch goes past 2 s, when the time limit would have run out, so a timer left
        // running would show itself as a spinner, a toast or a "timed out" note.
        EXPECT_FALSE(WaitUntil([&] { return mSpinner->IsActive() || !Toasts().empty(); }, 3));
    }
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
