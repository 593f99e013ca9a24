#include "toolkit/DarvekExtensions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "toolkit/MusicMgr.h"
#include "util/BasisTypeTool.h"

using namespace engine;

namespace {

constexpr float kSampleScale = 32767;
constexpr double kCoinUnit = 100;

void ListenWithSound(Button& button, void (MusicMgr::*playSound)(), std::function<void()> action) {
    button.onClick.Clear();
    button.onClick.Add([playSound, action = std::move(action)] {
        (MusicMgr::Ins().*playSound)();
        action();
    });
}

double WithoutNoise(float value) {
    constexpr int kSignificantDigits = 7;
    constexpr float kTooLarge = 0x1p96f, kSmallest = 0x1p-95f;
    if (!(std::abs(value) < kTooLarge)) throw std::overflow_error("the value is too large to round");
    if (std::abs(value) < kSmallest) return 0;

    std::array<char, 16> digits;
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::scientific,
                                       kSignificantDigits - 1);
    double rounded = 0;
    std::from_chars(digits.data(), written.ptr, rounded);
    return rounded;
}

int IntOrZero(double whole) {
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(whole) : 0;
}

}  // namespace

void DarvekExtensions::AddListener(const Ref<Button>& button, std::function<void()> action) {
    ListenWithSound(*button, &MusicMgr::PlayButtonSoundEffect1, std::move(action));
}

void DarvekExtensions::CloseListener(const Ref<Button>& button, std::function<void()> action) {
    ListenWithSound(*button, &MusicMgr::PlayButtonSoundEffect2, std::move(action));
}

void DarvekExtensions::AddListener(const Ref<Toggle>& toggle, std::function<void(bool)> action) {
    toggle->onValueChanged.Add(std::move(action));
}

void DarvekExtensions::AddListener(const Ref<Slider>& slider, std::function<void(float)> action) {
    slider->onValueChanged.Add(std::move(action));
}

std::vector<int16_t> DarvekExtensions::ToShortArray(std::span<const float> samples) {
    std::vector<int16_t> converted;
    converted.reserve(samples.size());
    for (const float sample : samples)
        converted.push_back(static_cast<int16_t>(IntOrZero(sample * kSampleScale)));
    return converted;
}

std::vector<float> DarvekExtensions::ToFloatArray(std::span<const int16_t> samples) {
    std::vector<float> converted;
    converted.reserve(samples.size());
    for (const int16_t sample : samples) converted.push_back(sample / kSampleScale);
    return converted;
}

double DarvekExtensions::ToCoin(double coin) { return coin / kCoinUnit; }

std::string DarvekExtensions::IntToHanZi(int num) { return BasisTypeTool::GetHanZi(num); }

int DarvekExtensions::FloatToCeiling(float value) { return IntOrZero(std::ceil(WithoutNoise(value))); }

int DarvekExtensions::FloatToFloor(float value) { return IntOrZero(std::floor(WithoutNoise(value))); }
