/*
 * Checks the helpers of DarvekExtensions and DarvekDisplayExtensions for numbers, input fields,
 * node trees, pictures, texts and tweens. The number tests run without the fixture; the others
 * build small trees from JSON or a template, call a helper and read the nodes back. Much of what
 * they pin down is behaviour at the edges, such as overflow, null nodes and depth limits, on which
 * callers may rely.
 */
#include <cmath>

#include "engine/Time.h"
#include "engine/ui/RawImage.h"
#include "toolkit/DarvekDisplayExtensions.h"
#include "toolkit/DarvekExtensions.h"
#include "toolkit/ToolkitTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Extensions = ToolkitTest;
using Ui = DarvekDisplayExtensions;

TEST(Numbers, RoundingIgnoresFloatNoise) {
    const struct {
        float value;
        int floor, ceiling;
    } kCases[] = {
        {2.9999998f, 3, 3}, {3.0000002f, 3, 3}, {2.999998f, 2, 3}, {2.5f, 2, 3},
        {-0.5f, -1, 0},     {3e9f, 0, 0},       {-1e-30f, 0, 0},   {1234566.5f, 1234566, 1234566},
    };
    for (const auto& [value, floor, ceiling] : kCases) {
        EXPECT_EQ(DarvekExtensions::FloatToFloor(value), floor) << value;
        EXPECT_EQ(DarvekExtensions::FloatToCeiling(value), ceiling) << value;
    }
    // Unlike 3e9, which quietly gives 0, values that are not finite or are as large as 1e29 must
    // throw.
    for (const float value : {NAN, INFINITY, -1e29f}) {
        EXPECT_THROW(DarvekExtensions::FloatToFloor(value), std::overflow_error) << value;
    }
}

TEST(Numbers, GoldSamplesAndNumerals) {
    EXPECT_EQ(Ui::ToGlod(-150), -1.5f);
    EXPECT_EQ(Ui::ToGlodInt(-150), -1);
    // The amount is cut to 32 bits before the division by 100: 2^32 + 250 leaves 250, which gives
    // 2.
    EXPECT_EQ(Ui::ToGlodInt((int64_t{1} << 32) + 250), 2);
    EXPECT_EQ(Ui::NumToStr(12345), "123.45");
    EXPECT_EQ(Ui::NumToStr(1200), "12");
    // The overload decides the format: the int form drops zero decimals, while the int64_t form
    // keeps two places.
    EXPECT_EQ(Ui::NumToStr(int64_t{1200}), "12.00");
    EXPECT_EQ(Ui::ToGetFloat("-12"), -12);
    EXPECT_EQ(Ui::ToGetFloat("1.5"), 1.5f);
    for (const char* text : {"", "12x", "1.2.3", "3000000000"}) EXPECT_EQ(Ui::ToGetFloat(text), 0) << text;

    // Samples are scaled by 32767 and wrap instead of clamping: 1.5 gives 49150 after truncation,
    // and 49150 - 65536 = -16386. The way back divides by 32767 too, so -32768 lands slightly
    // below -1.
    EXPECT_THAT(DarvekExtensions::ToShortArray(std::vector{1.0f, -1.0f, 1.5f}),
                ElementsAre(32767, -32767, -16386));
    EXPECT_FLOAT_EQ(DarvekExtensions::ToFloatArray(std::vector<int16_t>{-32768})[0], -1.0000305f);

    LogWatch log;
    EXPECT_EQ(DarvekExtensions::IntToHanZi(14), "十四");
    // 14 is the last number with a numeral. 15 and -1 each give an empty string and one log line,
    // hence the two lines taken below.
    EXPECT_EQ(DarvekExtensions::IntToHanZi(15) + DarvekExtensions::IntToHanZi(-1), "");
    EXPECT_EQ(log.Take("要转换的数字超过最大值："), 2);
}

TEST_F(Extensions, InputIsCheckedTrimmedAndCutToBytes) {
    for (const char* text : {"a b", "a--b", "a\\b", "\""}) EXPECT_TRUE(Ui::CheckBadChar(text)) << text;
    for (const char* text : {"", "a-b", "a,b", "你好"}) EXPECT_FALSE(Ui::CheckBadChar(text)) << text;

    const auto field = Place("Widgets/InputField")->Get<InputField>();
    // Each of these characters takes 3 bytes in UTF-8 and is kept whole or not at all, so limits 3
    // to 5 keep one and 2 keeps none. A limit of 6 keeps both only because the outer spaces,
    // including the full-width one, are trimmed before counting.
    const std::pair<int, std::string> kCases[] = {{100, "你好"}, {6, "你好"}, {5, "你"}, {4, "你"},
                                                  {3, "你"},     {2, ""},     {-1, ""}};
    for (const auto& [limit, kept] : kCases) {
        field->SetText("  你好\u3000");
        EXPECT_EQ(Ui::LockInputBtyes(field, limit), kept) << limit;
    }
}

TEST_F(Extensions, HidingAndGreyingReachEveryLevelButShowingOnlyTwo) {
    const auto root = Build(R"({"Image": {}, "children": [{"name": "a", "Text": {}, "children": [
                                  {"name": "b", "Image": {}, "children": [{"name": "c", "RawImage": {}}]}]}]})");
    const auto deepest = root->Find("a/b/c")->Get<RawImage>();
    Ui::HideChild(root, true, true);
    EXPECT_FALSE(root->IsActive());
    // Showing reaches a and b, the two levels below the root. Hiding had switched off c as well,
    // and it stays off.
    Ui::ShowChild(root, true, true);
    EXPECT_TRUE(root->Find("a/b")->IsActiveInHierarchy());
    EXPECT_FALSE(deepest->GetNode()->IsActive());
    Ui::HideParent(deepest);
    EXPECT_FALSE(root->Find("a/b")->IsActive());

    Ui::SetGray(root->Get<Image>(), true, true);
    EXPECT_TRUE(root->Get<Image>()->GetPaint().grey);
    EXPECT_TRUE(deepest->GetPaint().grey);
    // Greying passes through the text node to the pictures below it but leaves the text itself
    // alone.
    EXPECT_FALSE(root->Find("a")->Get<Text>()->GetPaint().grey);
    Ui::SetGray(root->Get<Image>(), false, true);
    EXPECT_FALSE(deepest->GetPaint().grey);
}

TEST_F(Extensions, PicturesAndTextsAreSetWhereThereIsSomethingToShowThem) {
    const auto node =
        Build(R"({"size": [10, 10], "Image": {}, "children": [{"name": "label", "Text": {}}]})");
    const auto star = SimpleResMgr::Ins().Load<Sprite>("Sprites/stargray");
    // The last argument says whether the node takes the picture's own size: false keeps 10 by 10
    // here, true below makes it 30 by 20.
    Ui::SetTexture(node, star, false);
    EXPECT_EQ(node->Get<Image>()->GetSprite(), star);
    EXPECT_EQ(node->Size(), Vec2(10));

    const std::shared_ptr<Asset> texture = std::make_shared<Texture>(Bitmap(30, 20));
    Ui::SetTexture(node->Get<Image>(), texture, true);
    EXPECT_EQ(node->Size(), Vec2(30, 20));
    EXPECT_THROW(Ui::SetTexture(node, std::shared_ptr<Asset>(), true), std::invalid_argument);

    // A null node and a node without a Text are passed over silently, so only the label changes.
    for (const NodeRef& target : {NodeRef(), node, node->Find("label")}) Ui::SetText(target, 42);
    EXPECT_EQ(TextOf(node->Find("label")), "42");
    Ui::SetVisabel(NodeRef(), true);
}

TEST_F(Extensions, TheColourSwingsOnAndTheCountRunsInRealTime) {
    const auto image = Build(R"({"Image": {}})")->Get<Image>();
    Ui::AlphaPingPongTween(image, Color::White(), Color::Clear());
    // Three ends in a row show that the tween turns back and sets out again instead of stopping
    // after one round trip.
    for (const Color end : {Color::Clear(), Color::White(), Color::Clear()}) {
        Wait(2.1);
        EXPECT_EQ(image->GetColor(), end);
    }

    // With the time scale at 0 the count can only advance on unscaled time.
    Time::SetScale(0);
    std::pair<int, bool> last{-1, false};
    // Numbers above 2^24 are used because a float cannot hold them all: 100000001 would already be
    // rounded. Nothing is reported during the 1 s delay; half a second into the 1 s run the count
    // is 30 of 60 further on, and the last call carries true.
    Ui::ToiL(
        100'000'001, 100'000'061, 1,
        [&](int n, bool done) {
            last = {n, done};
        },
        static_cast<int>(Ease::Linear), 1);
    Wait(0.9);
    EXPECT_EQ(last.first, -1);
    Wait(0.6);
    EXPECT_EQ(last, std::pair(100'000'031, false));
    Wait(0.6);
    EXPECT_EQ(last, std::pair(100'000'061, true));
}

}  // namespace
