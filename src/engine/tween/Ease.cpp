/*
 * Bends a tween's share of the time into a share of the way. One in-curve per family is enough,
 * since the out and in-out forms are made by mirroring it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Keeps the order of Ease's groups of three, because Eased casts a quotient to it.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Back };

// Swings about a tenth past the end.
constexpr float kBackOvershoot = 1.70158f;

float EaseIn(Family family, float t) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Back: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (ease <= Ease::Linear || ease > Ease::BackInOut || t <= 0 || t >= 1) return t;
    // After Linear, each family comes as in, out and in-out.
    const int number = static_cast<int>(ease) - 1;
    // QuadInOut is 6, so number is 5: 5 / 3 gives 1, which is Quad, and 5 % 3 gives 2, which is
    // in-out.
    const auto family = static_cast<Family>(number / 3);
    switch (number % 3) {
        case 0: return EaseIn(family, t);
        case 1: return 1 - EaseIn(family, 1 - t);
        // Two half-size curves that meet at 0.5. QuadInOut at 0.75 gives 1 - 0.25 / 2 = 0.875.
        default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

void DescribeEase(Fields& fields, const char* name, Ease& ease) {
    // The names follow the order of Ease, so a new ease needs its name at the same place here.
    fields.Choice(name, ease,
                  {"linear", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut", "cubicIn",
                   "cubicOut", "cubicInOut", "quartIn", "quartOut", "quartInOut", "quintIn", "quintOut",
                   "quintInOut", "backIn", "backOut", "backInOut"});
}

}  // namespace engine
