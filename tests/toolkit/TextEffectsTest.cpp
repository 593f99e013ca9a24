/*
 * Checks the components that alter a text or its mesh: ellipsis, unbreakable spaces, gradient and
 * letter spacing. The fixture writes four sample labels, and the tests read back either the
 * changed string or the vertices, of which each character has six. Some changes need a step before
 * they can be seen, others must be there as soon as the text is set, and the tests keep the two
 * apart.
 */
#include "engine/Utf8.h"
#include "toolkit/ToolkitTest.h"
#include "toolkit/text/TextSpacing.h"

using namespace engine;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class TextEffects : public ToolkitTest {
protected:
    TextEffects() {
        PlaceBackdrop();
        mGilded = Write("TextGilded", 300, "花园 Garden");
        mSpaced = Write("TextSpaced", 180, "推一推，连一连");
        mCut = Write("TextEllipsis", 80, "把牌推到同一行或同一列，相同的两张就会消除");
        mJoined = Write("TextUnbroken", -80, "第 12 关 的 最好成绩 是 三颗星，用时 1 分 20 秒。");
        // Gives the components one step to work on the new texts before a test reads them.
        Step();
    }

    Ref<Text> Write(const std::string& widget, float y, const std::string& text) {
        const auto label = Place("Widgets/" + widget, {0, y})->Get<Text>();
        label->SetText(text);
        return label;
    }

    Ref<Text> mGilded, mSpaced, mCut, mJoined;
};

TEST_F(TextEffects, ALongTextEndsInDotsThatAreDrawn) {
    Shot("text-effects");
    Step();
    EXPECT_EQ(mCut->GetText(), "把牌推到同一行或同一...");
    // Ten characters and three dots make 13, each drawn with six vertices. Dots that were in the
    // string but outside the box would be missing from the mesh.
    EXPECT_EQ(mCut->GetMesh().size(), 13u * 6);

    mCut->SetText("短句");
    Step();
    EXPECT_EQ(mCut->GetText(), "短句");
}

TEST_F(TextEffects, OnlyATextThatCutsGetsDotsAndItDrawsThemAll) {
    const std::string kLong = "一二三四五六七八九十";
    const std::pair<const char*, Text::Overflow> kCases[] = {
        {"show", Text::Overflow::Show}, {"cut", Text::Overflow::Cut}, {"shrink", Text::Overflow::Shrink}};
    // Only the text that cuts may be shortened. The other two have the same box and the same long
    // text and must keep every character.
    for (const auto& [name, overflow] : kCases) {
        SCOPED_TRACE(name);
        const auto text = Build(R"({"size": [120, 40], "Text": {"text": ")" + kLong + R"(", "overflow": ")" +
                                std::string(name) + R"("}, "TextExtension": {}})")
                              ->Get<Text>();
        Step();
        EXPECT_EQ(text->GetOverflow(), overflow);
        if (overflow != Text::Overflow::Cut) {
            EXPECT_EQ(text->GetText(), kLong);
            continue;
        }
        EXPECT_TRUE(text->GetText().ends_with("..."));
        // Decoded characters are counted, not bytes, because each of these ideographs takes three
        // bytes.
        EXPECT_EQ(text->GetMesh().size(), DecodeUtf8(text->GetText()).size() * 6);
    }
}

TEST_F(TextEffects, SpacesStopBreakingFromTheStartAndAfterEachChange) {
    EXPECT_EQ(mJoined->GetText().find(' '), std::string::npos);
    mJoined->SetText("a b c");
    // No step in between: the spaces must already be replaced when SetText returns.
    EXPECT_EQ(mJoined->GetText(), "a\u00A0b\u00A0c");
}

TEST_F(TextEffects, TheGradientSpansTheInk) {
    const auto text =
        Build(R"({"Text": {"text": "花", "color": "#FF000080"}, "TextGradient": {}})")->Get<Text>();
    const Mesh& mesh = text->GetMesh();
    // Exact black and white mean that the gradient runs over the glyph itself, and that neither
    // the red nor the half transparency of the text's own colour remains.
    EXPECT_EQ(mesh.at(0).color, Color::Black());
    EXPECT_EQ(mesh.at(2).color, Color::White());
    // A space has no ink, so there is no height to spread the gradient over and the text keeps its
    // own colour.
    text->SetText(" ");
    EXPECT_EQ(text->GetMesh().at(0).color, text->GetColor());
}

TEST_F(TextEffects, SpacingSpreadsEachLineAboutItsAlignment) {
    const auto spacing = mSpaced->GetNode()->Get<TextSpacing>();
    // Builds the mesh with spacing 0 and again with 10, then takes the last vertex of each six,
    // which gives one shift per character. The line break counts as a character too.
    const auto shifts = [&] {
        spacing->SetSpacing(0);
        const Mesh plain = mSpaced->GetMesh();
        spacing->SetSpacing(10);
        std::vector<float> moved;
        for (size_t i = 5; i < plain.size(); i += 6)
            moved.push_back(mSpaced->GetMesh()[i].position.x - plain[i].position.x);
        return moved;
    };
    // Spacing 10 moves neighbours 3 units apart here. Three letters spread by 6 in all, so
    // centring starts them at -3 and right alignment at -6; the two letters of the second line
    // spread by 3 and are aligned on their own.
    const std::pair<Text::Align, std::vector<float>> kCases[] = {
        {Text::Align::Left, {0, 3, 6, 0, 0, 3}},
        {Text::Align::Center, {-3, 0, 3, 0, -1.5f, 1.5f}},
        {Text::Align::Right, {-6, -3, 0, 0, -3, 0}},
    };
    mSpaced->SetText("a花c\nde");
    for (const auto& [align, expected] : kCases) {
        mSpaced->SetAlign(align);
        EXPECT_THAT(shifts(), Pointwise(FloatNear(0.001f), expected));
    }

    // The alignment is still Right from the last case. Only four characters are left in the cut
    // mesh, and the spacing must move none of them.
    mSpaced->SetOverflow(Text::Overflow::Cut);
    EXPECT_THAT(shifts(), testing::ElementsAre(0, 0, 0, 0));
}

}  // namespace
