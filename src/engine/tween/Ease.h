// The curves along which a tween runs.
#pragma once

namespace engine {

// Callers may name an ease by its number, so new ones go last.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    BackIn,
    BackOut,
    BackInOut,
};

// Maps 0 to 0 and 1 to 1. A number that names no ease is linear.
float Eased(Ease ease, float t);

class Fields;
// For a component whose ease is authored, by names such as "quadInOut".
void DescribeEase(Fields& fields, const char* name, Ease& ease);

}  // namespace engine
