/*
 * Exercises the decorative views through the notifications that show, update and hide them, and
 * the lookups of pictures and chat texts. The views are spread over the four canvases that
 * BridgeFixture builds, with the title lying between a view behind it and one in front. The chat
 * test needs no engine and fills the static tables itself.
 */
#include "config/UIViewResConstants.h"
#include "engine/render/Sprite.h"
#include "platform/BridgeFixture.h"
#include "platform/PlatformComponents.h"
#include "platform/extras/BackgroundMediator.h"
#include "platform/extras/CanvasViews.h"
#include "platform/extras/ChatConfig.h"
#include "platform/extras/PictureFactory.h"
#include "platform/extras/PlatformHelper.h"
#include "platform/extras/PlinkoraMediator.h"
#include "platform/extras/ServiceRecords.h"

using namespace engine;

namespace {

class ExtrasTest : public BridgeFixture {
protected:
    // Starts at 1 because BridgeFixture has already registered the toasts under 0.
    enum { kBackground = 1, kBehind, kTitle, kInFront };

    ExtrasTest() {
        RegisterPlatformComponents();
        mScreens->RegUIView<BackgroundUIView>(kBackground, UIViewResConstants::BACKGROUND_VIEW_TEMPLATE_PATH,
                                              mScreens->Canvas1());
        mScreens->RegUIView<Canvas2View>(kBehind, "Templates/View/Canvas2View", mScreens->Canvas2());
        mScreens->RegUIView<PlinkoraUIView>(kTitle, "Templates/View/PlinkoraView", mScreens->Canvas3());
        // Active from the start, since no mediator is registered here that could show it. It lies
        // in front of the title, so the title test can click its button through it.
        mScreens->RegUIView<Canvas4View>(kInFront, "Templates/View/Canvas4View", mScreens->Canvas4(),
                                         /*active=*/true);
        mScreens->RegMediator<BackgroundMediator>(kBackground);
        mScreens->RegMediator<Canvas2Mediator>(kBehind);
        mScreens->RegMediator<PlinkoraMediator>(kTitle);
        // Each file describes a small background under the name that the notifications carry, such
        // as "Garden".
        AddFile("Garden.json", R"({"Image": {"sprite": "Backgrounds/Hall/picture"}})");
        AddFile("Table.json", R"({"Image": {"sprite": "Backgrounds/Play/picture"}})");
    }

    Ref<Node> RootOf(int viewId) { return mScreens->UIMgrObj().GetUIView(viewId)->ViewRoot(); }
    static void Send(const std::string& name, Boxed value = {}) {
        DarvekFacade::Ins().SendNotification(name, Body::ValueFactory(std::move(value)));
    }
};

TEST_F(ExtrasTest, EachBackgroundReplacesTheLast) {
    const Ref<Node> root = RootOf(kBackground);
    Send("SHOW_BACKGROUND_VIEW", "Garden");
    const Ref<Node> first = root->Child(0);
    // An update without a name keeps the present background.
    Send("UPDATE_BACKGROUND");
    EXPECT_TRUE(first && first->IsActiveInHierarchy());

    Send("UPDATE_BACKGROUND", "Table");
    // A Ref turns false once its node is destroyed, so this shows that the old background is gone
    // and not merely hidden.
    EXPECT_FALSE(first);
    EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(ExtrasTest, TheTitleShowsAndItsButtonIsReachedThroughTheEffects) {
    Send("SHOW_BACKGROUND_VIEW", "Garden");
    Send("SHOW_CANVAS2_VIEW");
    PlinkoraMediator::Show("", {}, {});
    Wait(1);
    Shot("title");
    EXPECT_TRUE(RootOf(kBehind)->IsActive());
    EXPECT_EQ(mLog.Take("@@@@@@@Start"), 1);

    // The click must pass through the view on Canvas4 to reach the button; the log lines below are
    // the evidence that it did.
    Click(RootOf(kTitle)->Keyed("trialBtn"));
    EXPECT_EQ(mLog.Take("value:   7,10,3,0,0<"), 1);
    EXPECT_EQ(mLog.Take("value:   9,10,3,10,8<"), 1);
    Send("HIDE_PLINKORA_VIEW");
    EXPECT_FALSE(RootOf(kTitle)->IsActive());
}

TEST_F(ExtrasTest, EveryCurrencyHasItsPicture) {
    const auto nameOf = [](const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->name : "none"; };
    // Numbers are held to the range 1 to 6: 0 gives beans_1, 2 gives its own picture and 9 gives
    // beans_6.
    for (const auto& [asked, given] : {std::pair{0, "beans_1"}, {2, "beans_2"}, {9, "beans_6"}}) {
        EXPECT_EQ(nameOf(PictureFactory::GetBeansIcon(asked)), given);
    }
    EXPECT_EQ(nameOf(PictureFactory::LoadSprite(MoneyType::Score)), "积分");
    EXPECT_EQ(nameOf(PictureFactory::LoadSprite(MoneyType::Beans)), "beans_1");
    // A value without a picture gives a null sprite and one line in the log, not an exception.
    EXPECT_EQ(nameOf(PictureFactory::LoadSprite(MoneyType{7})), "none");
    EXPECT_EQ(mLog.Take("金币类型不存在7"), 1);
}

TEST(ChatConfigTest, TheFirstTableThatHoldsTheIdAnswers) {
    auto& rooms = ChatConfig::RoomChatTxt;
    // Id 1 stands in both tables with different texts, so the answer tells which table was
    // searched first.
    rooms = {{{{1, "first"}}, {{1, "shadowed"}, {2, "second"}}}};
    EXPECT_EQ(ChatConfig::GetChatTxt(1), "");
    // The dictionary holds pointers into the static rooms. Until it is filled the tables are not
    // searched, which is why the same id gave an empty text above.
    ChatConfig::DicAllGameChatTxt = {{SvrType::Login, &rooms[0]}, {SvrType::Hall, &rooms[1]}};
    EXPECT_EQ(ChatConfig::GetChatTxt(1), "first");
    EXPECT_EQ(ChatConfig::GetChatTxt(2), "second");
    EXPECT_EQ(ChatConfig::GetChatExpressionPath(1), "");
}

}  // namespace
