/*
 * Turns numbers into short display text. The overloads of GetTransitionWan leave amounts below ten
 * thousand, negative ones included, undivided, and differ in how they treat a million and more.
 * Rounding goes through Hundredths, and floating-point text through NumberText.
 */
#include "util/BasisTypeTool.h"

#include <cmath>
#include <iterator>

#include "util/CommonUtils.h"
#include "util/LogMgr.h"

namespace {

constexpr int kWan = 10'000;
constexpr int kMillion = 1'000'000;
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string NumberText(double number, int digits = kDoubleDigits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // G drops zeros at the end, and changes to an exponent when the whole part needs more digits
    // than allowed: with 7 digits, 12345678 becomes 1.234568E+07.
    return fmt::format("{:.{}G}", number, digits);
}

// Exact midpoints go to the even digit.
double Hundredths(double number) { return std::nearbyint(number * 100); }

// 12345 is 123.45 hundredths of 万, rounded to 123, and gives 1.23万. 20000 gives 2万.
std::string InWan(double amount) { return NumberText(Hundredths(amount / kWan) / 100) + "万"; }

}  // namespace

std::string BasisTypeTool::GetHanZi(int num) {
    constexpr const char* kNumerals[] = {"零", "一", "二", "三",   "四",   "五",   "六",  "七",
                                         "八", "九", "十", "十一", "十二", "十三", "十四"};
    if (num >= 0 && num < std::ssize(kNumerals)) return kNumerals[num];
    LogMgr::Ins().LogError(fmt::format("要转换的数字超过最大值：{}", num));
    return {};
}

std::string BasisTypeTool::CutOutStr(std::string_view str, std::string_view s, std::string_view e) {
    return CommonUtils::MidStrEx_Single(str, s, e);
}

std::string BasisTypeTool::GetTransitionWan(int64_t num) {
    if (num < kWan) return std::to_string(num);
    // From a million on, the division cuts and does not round: 1239999 gives 123万. Just below,
    // 999999 is rounded up to 100万.
    return num < kMillion ? InWan(num) : std::to_string(num / kWan) + "万";
}

std::string BasisTypeTool::GetTransitionWan(int32_t num) {
    // Keeps its decimals above a million too: 1234567 gives 123.46万.
    return num < kWan ? std::to_string(num) : InWan(num);
}

std::string BasisTypeTool::GetTransitionWan(float num) {
    if (num < kWan) return NumberText(num, kFloatDigits);
    return num < kMillion ? InWan(num) : NumberText(num / kWan, kFloatDigits) + "万";
}

std::string BasisTypeTool::GetTransitionWan(double num) { return num < kWan ? NumberText(num) : InWan(num); }

std::string BasisTypeTool::GetPercentage(double num) {
    // 0.125 is 12.5 per cent and becomes 12%, the even neighbour. NaN fails both comparisons and
    // is written as a plain number.
    return num >= 0 && num <= 1 ? NumberText(Hundredths(num)) + "%" : NumberText(num);
}
