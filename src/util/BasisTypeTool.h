// Numbers as a Chinese-speaking player reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class BasisTypeTool {
public:
    // The numeral of 0 to 14. Any other number logs an error and gives the empty text.
    static std::string GetHanZi(int num);
    // The first text between two markers, as CommonUtils::MidStrEx_Single finds it.
    static std::string CutOutStr(std::string_view str, std::string_view s, std::string_view e);

    // From ten thousand on, an amount in 万 with up to two decimals. From a million on, the 64-bit form drops
    // the decimals and the float form keeps all that it has.
    static std::string GetTransitionWan(int64_t num);
    static std::string GetTransitionWan(int32_t num);
    static std::string GetTransitionWan(float num);
    static std::string GetTransitionWan(double num);

    // A share from 0 to 1 as whole per cent; any other value as a plain number.
    static std::string GetPercentage(double num);
    static float CoinToFloat(int64_t coin) { return static_cast<float>(coin) / 100; }
};
