/*
 * Sends presses, drags and keys to nodes and checks which listeners hear them, in what order, and
 * how the nodes look meanwhile. It covers the EventListener relay, the scaling of pressed buttons,
 * and the helpers that attach click, toggle and sound listeners. Order is checked by letting
 * callbacks append to one string or list; for sounds they write into mSounds itself, next to the
 * names of the played clips.
 */
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "toolkit/DarvekDisplayExtensions.h"
#include "toolkit/DarvekExtensions.h"
#include "toolkit/EventListener.h"
#include "toolkit/ToolkitTest.h"
#include "toolkit/UIButtonScale.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using PointerFeedback = ToolkitTest;
using Ui = DarvekDisplayExtensions;

TEST_F(PointerFeedback, TheRelayCallsBothFormsOfEveryEventWithItsOwnNode) {
    const auto node = Build(
        R"({"size": [10, 10], "children": [{"name": "face", "size": [200, 200], "Image": {"hit": true}}]})");
    const auto relay = EventListener::Get(node);
    EXPECT_EQ(EventListener::Get(node), relay);

    std::string heard;
    const auto listen = [&](std::string name, auto& withNode, auto& plain) {
        // The extra arguments differ from event to event and are swallowed by the pack. Events
        // strike the child "face", but the node handed over must be the relay's own.
        withNode = [&, name](NodeRef from, auto...) { heard += from == node ? name : "stranger"; };
        plain = [&, name] { heard += "+" + name + " "; };
    };
    listen("click", relay->OnClickEvent, relay->OnVoidClickEvent);
    listen("enter", relay->OnEnterEvent, relay->OnVoidEnterEvent);
    listen("exit", relay->OnExitEvent, relay->OnVoidExitEvent);
    listen("down", relay->OnDownEvent, relay->OnVoidDownEvent);
    listen("up", relay->OnUpEvent, relay->OnVoidUpEvent);
    listen("move", relay->OnMoveEvent, relay->OnVoidMoveEvent);
    listen("begin", relay->OnBeginEvent, relay->OnVoidBeginDragEvent);
    listen("drag", relay->OnDragEvent, relay->OnVoidDragEvent);
    listen("end", relay->OnEndDragEvent, relay->OnVoidEndDragEvent);

    // 50 units off centre is outside the 10 by 10 node but inside its 200 by 200 child, so the
    // events have to come up from the child.
    const Vec2 start = Centre(node) + Vec2(50, 0);
    Click(start);
    Input::Get().PressKey(Key::Left);
    Step();
    EXPECT_EQ(std::exchange(heard, {}), "enter+enter down+down up+up click+click move+move ");
    // The single step ends 250 units from the centre, beyond the child's edge at 100, so the exit
    // comes before the drag begins. No enter is heard, since the pointer was already there.
    Drag(start, start + Vec2(200, 0), 1);
    EXPECT_EQ(heard, "down+down exit+exit begin+begin drag+drag up+up end+end ");
}

TEST_F(PointerFeedback, TheEffectRelayShrinksWhilePressedAndClicksAloud) {
    const auto node = Build(R"({"size": [100, 100]})");
    // The node has no picture and no button of its own; getting the relay must be enough to make
    // it react to the pointer.
    EventListener::Get<MusicEffectEventListener>(node);
    Press(Centre(node));
    Wait(0.2);
    EXPECT_FLOAT_EQ(node->Scale().x, 0.85f);
    Release();
    Wait(0.2);
    EXPECT_EQ(node->Scale().x, 1);
    EXPECT_THAT(mSounds, ElementsAre("Button3"));
}

TEST_F(PointerFeedback, AButtonShrinksFromItsRestScaleWhileTheGameIsPaused) {
    const auto node = Build(R"({"size": [100, 100], "scale": 2})");
    std::string heard;
    Ui::AddClickListener(
        node, [&] { heard += "replaced"; }, false);
    // This listener must replace the one above, given through the node, and must not add a second
    // scaling component either.
    Ui::AddClickListener<std::string>(
        node->Get<Button>(), [&](auto word) { heard += word; }, "kept", true);
    EXPECT_EQ(node->GetAllBelow<UIButtonScale>().size(), 1u);

    Time::SetScale(0);
    Press(Centre(node));
    Wait(0.25);
    // The shrink is relative to the rest scale: 2 × 0.9 = 1.8. It has to run on unscaled time, as
    // the game is paused.
    EXPECT_FLOAT_EQ(node->Scale().x, 1.8f);
    Release();
    Wait(0.25);
    EXPECT_EQ(node->Scale().x, 2);
    EXPECT_EQ(heard, "kept");
}

TEST_F(PointerFeedback, AButtonThatItsClickHidesComesBackAtFullSize) {
    const auto node = Build(R"({"size": [100, 100], "scale": 0, "UIButtonScale": {}})");
    Step();
    // The component starts while the scale is 0. Were that taken as the rest scale, the button
    // would return to 0 after the click rather than to 1.
    node->SetScale(1);
    // The click hides the node while its press animation may still be running, so the scale has to
    // be restored even on a node that is no longer active.
    Ui::AddClickListener(node, [&] { Ui::Hide(node); });
    Click(node);
    Wait(0.3);
    EXPECT_FALSE(node->IsActive());
    EXPECT_EQ(node->Scale(), Vec2(1));
}

TEST_F(PointerFeedback, ADisabledButtonIsGreyStillAndDeaf) {
    const auto node = Place("Widgets/Button");
    int clicks = 0;
    Ui::AddClickListener(node, [&] { ++clicks; });
    Ui::EnableButton(node, false);
    Click(node);
    EXPECT_EQ(clicks, 0);
    // A disabled button must not even start the press animation; only the tint on its picture and
    // caption tells its state.
    EXPECT_FALSE(Tween::IsAnimating(node));
    EXPECT_EQ(node->Get<Image>()->GetColor(), Color::FromBytes(157, 157, 157));
    EXPECT_EQ(node->Find("caption")->Get<Text>()->GetColor(), Color::FromBytes(157, 157, 157));

    Ui::EnableButton(node, true);
    Click(node);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(node->Get<Image>()->GetColor(), Color::White());
}

TEST_F(PointerFeedback, SoundingListenersPlayBeforeTheirAction) {
    const auto node = Place("Widgets/Button");
    DarvekExtensions::AddListener(node->Get<Button>(), [&] { mSounds.push_back("open"); });
    Click(node);
    // Replaces the listener set above, as the second click plays no "open". Each sound is listed
    // ahead of its action, so it starts before the action runs.
    DarvekExtensions::CloseListener(node->Get<Button>(), [&] { mSounds.push_back("close"); });
    Click(node);
    EXPECT_THAT(mSounds, ElementsAre("Button3", "open", "Button2", "close"));
}

TEST_F(PointerFeedback, AToggleListenerHearsClicksAndValuesSetFromCode) {
    const auto node = Place("Widgets/Toggle");
    // Set before any listener is attached, so the starting state is known and is not heard.
    Ui::SetToggleVaule(node, false);
    std::vector<int> heard;
    Ui::AddToggleListener(node, [&](bool) { heard.push_back(0); });
    Ui::AddToggleListener(
        node->Get<Toggle>(), [&](bool on, int id) { heard.push_back(on ? id : -id); }, 7, true);
    // The click turns the toggle on and gives 7; setting it to false from code gives -7. No 0 is
    // heard, because the second listener replaced the first.
    Click(node);
    Ui::SetToggleVaule(node, false);
    EXPECT_THAT(heard, ElementsAre(7, -7));
}

}  // namespace
