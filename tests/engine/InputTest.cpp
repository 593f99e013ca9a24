/*
 * Sends pointer events to a small tree and compares what its handlers heard, in order. The list,
 * 400 wide, listens for drags; the cell in its left 100 listens for presses and is covered by a
 * picture that takes the hits. So x = 50 reaches both listeners, and x = 200 only the list. The
 * handlers write to one global log, which shows the order of events across nodes.
 */
#include "engine/input/Input.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> gHeard;

// Empties the log as it reads it, so each expectation sees only what came after the one before.
std::vector<std::string> Heard() { return std::exchange(gHeard, {}); }

struct Presses : Component, PointerHandler {
    void Note(const std::string& what) { gHeard.push_back(GetNode()->Name() + " " + what); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent& event) override { Note(event.cancelled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct Drags : Component, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { gHeard.push_back("begin"); }
    void OnDrag(const PointerEvent& event) override {
        gHeard.push_back("drag " + std::to_string(int(event.position.x)));
    }
    void OnEndDrag(const PointerEvent&) override { gHeard.push_back("end"); }
};

class InputTest : public EngineTest {
protected:
    InputTest() {
        // The template names both components, so they are registered before it is built.
        RegisterComponent<Presses>("Presses");
        RegisterComponent<Drags>("Drags");
        mList = Build(
            R"({"name": "list", "anchor": [0, 0], "pivot": [0, 0], "size": [400, 100], "Drags": {}, "children": [
            {"name": "cell", "anchor": [0, 0], "pivot": [0, 0], "size": [100, 100], "Presses": {}, "children": [
                {"name": "picture", "anchor": "stretch", "Image": {"hit": true}}]}]})");
    }

    Ref<Node> mList;
};

TEST_F(InputTest, AClickBubblesAndSurvivesATremble) {
    Drag({50, 50}, {54, 50});
    EXPECT_THAT(Heard(), ElementsAre("cell down", "cell up", "cell click"));
    // Also a move of 4, but from 98 to 102 it leaves the cell at x = 100: the cell still hears the
    // release, yet no click.
    Drag({98, 50}, {102, 50});
    EXPECT_THAT(Heard(), ElementsAre("cell down", "cell up"));
}

TEST_F(InputTest, AnotherNodesDragCancelsTheClick) {
    // Two moves of 10 each, hence drags at 60 and 70. The cell's cancel comes before the list's
    // begin.
    Drag({50, 50}, {70, 50}, 2);
    EXPECT_THAT(Heard(), ElementsAre("cell down", "cell cancel", "begin", "drag 60", "drag 70", "end"));
}

TEST_F(InputTest, APressEndsWhenThePointerIsLostOrItsNodeHidden) {
    Press({50, 50});
    Input::Get().LosePointer();
    Release();
    EXPECT_THAT(Heard(), ElementsAre("cell down", "cell cancel"));

    Press({200, 50});
    MoveTo({220, 50});
    mList->SetActive(false);
    // Neither this move nor the release is heard: the drag has one end, and no "drag 240".
    MoveTo({240, 50});
    Release();
    EXPECT_THAT(Heard(), ElementsAre("begin", "drag 220", "end"));
}

TEST_F(InputTest, ASecondFingerDoesNotDisturbTheFirst) {
    Input& input = Input::Get();
    input.Press({200, 50}, 1);
    // Lands on the cell while the first finger holds the list: no "cell down" is heard, and its
    // move of 40 starts no drag.
    input.Press({50, 50}, 2);
    input.Move({90, 50}, 2);
    input.Release(2);
    input.Move({230, 50}, 1);
    input.Release(1);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("begin", "drag 230", "end"));
}

TEST_F(InputTest, OnlyWhatIsOnTopAndWillingIsHit) {
    // Each cover is paired with whether it keeps a click from the cell. A fully transparent image
    // still blocks if it takes hits.
    const std::pair<const char*, bool> kCovers[] = {
        {R"("Image": {"color": "#00000000", "hit": true})", true},
        {R"("Image": {})", false},
        {R"("Image": {"hit": true}, "CanvasGroup": {"takesHits": false})", false},
        {R"("Image": {"hit": true}, "Canvas": {"order": -1, "overrideSorting": true})", false},
        {R"("Image": {"hit": true}, "scale": 0)", false},
        {R"("size": -600, "ClipRect": {}, "children": [{"size": 4000, "Image": {"hit": true}}])", false},
    };
    for (const auto& [fields, blocks] : kCovers) {
        const Ref<Node> cover = Build(std::string(R"({"anchor": "stretch", )") + fields + "}");
        Click({50, 50});
        EXPECT_EQ(Heard().empty(), blocks) << fields;
        // A cover left in place could block the clicks of the cases after it.
        cover->Destroy();
    }
}

}  // namespace
