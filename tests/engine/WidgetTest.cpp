/*
 * A gallery of widgets is built from a JSON file and operated as a player would, with clicks,
 * drags, keys and the wheel. The fixture fills its recycling list with 300 numbered cells, so the
 * numbers on show tell which part of the list is in view. The last test reads colours back from a
 * captured picture, in which the cells' colour from the fixture must reappear.
 */
#include <set>

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"
#include "support/ProjectFile.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class WidgetTest : public EngineTest {
protected:
    WidgetTest() {
        AddFile("Grey.material", R"({"grey": true})");
        AddFile(
            "Cell.json",
            R"({"size": 90, "Image": {"color": "#2E9C7A"}, "children": [{"name": "number", "Text": {}}]})");
        mGallery = Build(ReadFile(ProjectFile("tests/engine/WidgetGallery.json")).value());
        mList = Part<RecyclingList>("list");
        // Cells are reused, so the number is written anew whenever a cell gets another index. The
        // filler is set before the count, which calls for the first cells.
        mList->SetFillCell(
            [](int index, Ref<Node> cell) { cell->Child(0)->Get<Text>()->SetText(std::to_string(index)); });
        mList->SetCount(300);
        Step();
    }

    template <class T>
    Ref<T> Part(std::string_view path) const {
        return mGallery->Find(path)->Get<T>();
    }
    Vec2 CenterOf(std::string_view path) const { return mGallery->Find(path)->WorldRect().Center(); }

    // Reads the visible indexes back from the cells' texts and returns the lowest and highest,
    // after checking that none between them is missing. At least one cell must be shown, since the
    // ends of an empty set can't be read.
    std::pair<int, int> ShownCells() const {
        std::set<int> shown;
        for (const Ref<Text>& number : mList->Content()->GetAllBelow<Text>())
            shown.insert(std::stoi(number->GetText()));
        EXPECT_EQ(shown.size(), *shown.rbegin() - *shown.begin() + 1);
        return {*shown.begin(), *shown.rbegin()};
    }

    Ref<Node> mGallery;
    Ref<RecyclingList> mList;
};

TEST_F(WidgetTest, ControlsAnswerThePointer) {
    int clicks = 0;
    Part<Button>("button")->onClick.Add([&] { ++clicks; });
    Click(CenterOf("button"));
    Part<Button>("button")->SetInteractable(false);
    Click(CenterOf("button"));
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(mGallery->Find("toggle/mark")->IsActive());
    Click(CenterOf("toggle"));
    EXPECT_TRUE(Part<Toggle>("toggle")->IsOn());
    EXPECT_TRUE(mGallery->Find("toggle/mark")->IsActive());

    const Vec2 middle = CenterOf("slider");
    // The drag ends far outside the slider, which must go on following the pointer and stop at its
    // maximum.
    Drag(middle, middle + Vec2(900, 200));
    EXPECT_EQ(Part<Slider>("slider")->Value(), 1);
    Click(middle - Vec2(100, 0));
    // The handle travels 400 units, so 100 left of the middle is 0.5 - 100 / 400 = 0.25.
    EXPECT_EQ(Part<Slider>("slider")->Value(), 0.25f);
    EXPECT_EQ(CenterOf("slider/handle"), middle - Vec2(100, 0));
    Shot("widgets");
}

TEST_F(WidgetTest, AFieldCountsCharactersNotBytes) {
    std::vector<std::string> entered;
    Part<InputField>("field")->onEndEdit.Add([&](const std::string& text) { entered.push_back(text); });
    // No field has the focus yet, so this text must go nowhere.
    Type("nobody listens");
    Click(CenterOf("field"));
    Type("a牡丹花");
    // Clicking the field again ends the first edit and begins another, hence two entries. The
    // fourth character was refused although three take 7 bytes, and Backspace removes a whole
    // character of 3 bytes.
    Click(CenterOf("field"));
    Input::Get().PressKey(Key::Backspace);
    Click(CenterOf("title"));
    EXPECT_THAT(entered, ElementsAre("a牡丹", "a牡"));
    EXPECT_FALSE(mGallery->Find("field/hint")->IsActive());
}

TEST_F(WidgetTest, TheListGlidesStopsAtItsEndsAndReusesItsCells) {
    EXPECT_EQ(ShownCells(), std::pair(0, 15));
    Drag(CenterOf("list"), CenterOf("list") + Vec2(0, 150));
    const float atRelease = mList->DistanceFromTop();
    Wait(3);
    // The list keeps gliding after the release, by more than the drag itself moved it.
    EXPECT_GT(mList->DistanceFromTop(), atRelease + 200);

    mList->ScrollToLine(999, -1);
    Step();
    EXPECT_EQ(ShownCells(), std::pair(280, 299));
    mList->ScrollToLine(10, 0.5f);
    Wait(0.5);
    EXPECT_EQ(ShownCells(), std::pair(40, 55));

    // The wheel acts on what lies under the pointer, so the pointer is moved there first. The turn
    // is far larger than the way back, and the list must stop at exactly 0.
    MoveTo(CenterOf("list"));
    Input::Get().Wheel({0, 50});
    Step();
    EXPECT_EQ(mList->DistanceFromTop(), 0);
    // 24 cells are six lines of four, so 300 entries are served by reuse and not by a node each.
    EXPECT_LE(mList->Content()->ChildCount(), 24);
}

TEST_F(WidgetTest, TheDrawnPixelsAreRight) {
    mList->ScrollTo(45);
    Step();
    const Bitmap picture = Bitmap::Decode(Screen::Get().Capture().EncodePng()).value();
    const auto colorAt = [&](Vec2 world) {
        // World heights count up from the bottom, picture rows down from the top.
        const uint8_t* pixel = picture.At(world.x, picture.height - world.y);
        return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
    };
    const std::array kPaper{0xF1, 0xE0, 0xB8}, kJade{0x2E, 0x9C, 0x7A};

    const auto grey = colorAt(CenterOf("pictures/grey"));
    EXPECT_TRUE(grey[0] == grey[1] && grey[1] == grey[2]);
    // Above its centre the half-filled picture lets the paper show through. Below it, it matches
    // the unfilled one beside it.
    EXPECT_EQ(colorAt(CenterOf("pictures/half") + Vec2(0, 10)), kPaper);
    EXPECT_EQ(colorAt(CenterOf("pictures/half") - Vec2(0, 10)),
              colorAt(CenterOf("pictures/plain") - Vec2(0, 10)));
    // The first line of cells is cut off at the list's top edge.
    EXPECT_EQ(colorAt(CenterOf("list") + Vec2(15, 195)), kJade);
    EXPECT_EQ(colorAt(CenterOf("list") + Vec2(15, 205)), kPaper);
}

}  // namespace
