/*
 * Tests small helpers: masking secrets for the log, shuffling, deep copies, cutting text between
 * markers, and writing amounts and numerals. Tables pair inputs with the exact expected result, so
 * a changed rounding or cut shows up as a plain difference.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "support/LogWatch.h"
#include "util/BasisTypeTool.h"
#include "util/CommonUtils.h"
#include "util/LogMgr.h"
#include "util/MathUtils.h"

TEST(LogMgr, AMaskedSecretShowsAtMostAQuarterOfItselfAndNoBrokenCharacter) {
    // The limit is a quarter of the byte length, rounded down: 3 bytes allow none and 10 allow 2.
    // 21 allow 5, yet 4 are shown.
    const struct {
        std::string secret, masked;
    } kCases[] = {
        {"", "*** (0 bytes)"},
        {"abc", "*** (3 bytes)"},
        {"0123456789", "01*** (10 bytes)"},
        {"oQ7x-open-id|union-id", "oQ7x*** (21 bytes)"},
        {"a麻麻麻麻", "a*** (13 bytes)"},  // the cut would fall inside the first 麻
        {"\xFF\xFE\xFD\xFC", "\uFFFD*** (4 bytes)"},
    };
    for (const auto& [secret, masked] : kCases) EXPECT_EQ(LogMgr::Masked(secret), masked) << secret;
}

TEST(MathUtils, ShufflingEmptiesTheListAndGivesEveryOrderAlike) {
    std::map<std::vector<int>, int> orders;
    // 600 rounds over 6 orders give about 100 each, so the bar of 60 leaves room for chance while
    // a neglected order still fails.
    for (int round = 0; round < 600; ++round) {
        std::vector<int> list = {1, 2, 3};
        ++orders[MathUtils::RandomList(list)];
        ASSERT_TRUE(list.empty());
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(orders,
                testing::Each(testing::Pair(testing::UnorderedElementsAre(1, 2, 3), testing::Gt(60))));
}

TEST(MathUtils, ADragOfThreeByFourIsExactlyFive) { EXPECT_EQ(MathUtils::Sqrt({-3, 4}), 5.0); }

TEST(CommonUtils, ADeepCopySharesNothing) {
    const std::vector<std::vector<std::shared_ptr<int>>> source = {{std::make_shared<int>(1), nullptr}};
    const auto copy = CommonUtils::DeepCopyList(source);
    *source[0][0] = 2;
    // The source was changed after copying, so the 1 proves that the copy has its own int. A null
    // pointer stays null.
    EXPECT_THAT(copy[0], testing::ElementsAre(testing::Pointee(1), nullptr));
}

TEST(CommonUtils, FindsTheTextsBetweenMarkers) {
    // Markers are regular expressions, and positions count UTF-16 units: 😀 takes 2 and 「 takes 1,
    // so 花 is at 3. A text starts at the earliest place a start marker can end, so in "12x;" the
    // first digit is enough for \d+ and the text is "2x".
    const struct {
        const char *text, *start, *end;
        std::vector<TextMatch> matches;
    } kCases[] = {
        {"abcabc", "a", "c", {{"b", 1}, {"b", 4}}},
        {"abab", "a", "c", {}},
        {"aabc", "a", "c", {{"ab", 1}}},
        {",x,,y,", ",", ",", {{"x", 1}, {"", 3}, {"y", 4}}},  // a marker ends one text and starts the next
        {"😀「花\n园」", "「", "」", {{"花\n园", 3}}},
        {"k12=a;k3=b;", R"(k\d+=)", "[;]", {{"a", 4}, {"b", 9}}},
        {"12x;", R"(\d+)", ";", {{"2x", 1}}},
        {"😀x\ny", "^", "$", {{"😀x", 0}, {"y", 4}}},
    };
    for (const auto& test : kCases) {
        EXPECT_EQ(CommonUtils::MidStrEx_Multi(test.text, test.start, test.end), test.matches) << test.text;
        EXPECT_EQ(BasisTypeTool::CutOutStr(test.text, test.start, test.end),
                  test.matches.empty() ? "" : test.matches[0].value);
    }
    EXPECT_THROW(CommonUtils::MidStrEx_Single("(a)", "(", ")"), std::invalid_argument);
}

TEST(BasisTypeTool, WritesAmountsAndShares) {
    using Tool = BasisTypeTool;
    // The argument type picks the form. 1234567 is 123.4567万: an int or double gives two decimals,
    // int64_t gives 123 and float gives four decimals. Ties go to the even digit, so 1.125 becomes
    // 1.12 and 12.5 percent becomes 12%.
    const std::pair<std::string, const char*> kCases[] = {
        {Tool::GetTransitionWan(9999), "9999"},
        {Tool::GetTransitionWan(10000), "1万"},
        {Tool::GetTransitionWan(11250), "1.12万"},
        {Tool::GetTransitionWan(int64_t{15000}), "1.5万"},
        {Tool::GetTransitionWan(1234567), "123.46万"},
        {Tool::GetTransitionWan(int64_t{1234567}), "123万"},
        {Tool::GetTransitionWan(1234567.0f), "123.4567万"},
        {Tool::GetTransitionWan(1234567.0), "123.46万"},
        {Tool::GetTransitionWan(-1234567.0), "-1234567"},
        {Tool::GetTransitionWan(0.1f), "0.1"},
        {Tool::GetPercentage(0), "0%"},
        {Tool::GetPercentage(0.256), "26%"},
        {Tool::GetPercentage(0.125), "12%"},
        {Tool::GetPercentage(1.5), "1.5"},
        {Tool::GetPercentage(std::nan("")), "NaN"},
    };
    for (const auto& [text, expected] : kCases) EXPECT_EQ(text, expected);
}

TEST(BasisTypeTool, NumeralsEndAtFourteen) {
    LogWatch log;
    EXPECT_EQ(BasisTypeTool::GetHanZi(14), "十四");
    // The joined text is empty just when both parts are. A negative number is logged with the same
    // message as one that is too large.
    EXPECT_EQ(BasisTypeTool::GetHanZi(15) + BasisTypeTool::GetHanZi(-1), "");
    EXPECT_EQ(log.Take("要转换的数字超过最大值："), 2);
}
