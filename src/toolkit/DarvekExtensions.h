// Listeners that play the button sounds, and small conversions of samples, coins and numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "util/Boxed.h"

class DarvekExtensions {
public:
    // These replace the button's listeners with one that plays the click sound, or the close sound, first.
    static void AddListener(const engine::Ref<engine::Button>& button, std::function<void()> action);
    static void CloseListener(const engine::Ref<engine::Button>& button, std::function<void()> action);
    static void RemoveAllListeners(const engine::Ref<engine::Button>& button) { button->onClick.Clear(); }
    // Earlier listeners stay.
    static void AddListener(const engine::Ref<engine::Toggle>& toggle, std::function<void(bool)> action);
    static void AddListener(const engine::Ref<engine::Slider>& slider, std::function<void(float)> action);

    // Samples beyond ±1 wrap.
    static std::vector<int16_t> ToShortArray(std::span<const float> samples);
    static std::vector<float> ToFloatArray(std::span<const int16_t> samples);

    static double Clamp(double doub, double min, double max) {
        return doub < min ? min : doub > max ? max : doub;
    }
    static bool ToTrue(int value, int trueValue) { return value == trueValue; }
    static double ToCoin(double coin);
    // For 0 to 14; any other number logs an error and gives the empty text.
    static std::string IntToHanZi(int num);

    // Both first round to 7 significant digits, so that 2.9999998 counts as 3. They give 0 for a result that
    // does not fit, and throw std::overflow_error for a value that is not finite or is 2^96 and more.
    static int FloatToCeiling(float value);
    static int FloatToFloor(float value);
};

class DarvekHelper {
public:
    template <class T>
    static Boxed ToObject(T value) {
        return value;
    }
};
