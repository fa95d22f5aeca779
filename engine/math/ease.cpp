/*
 * Bends linear progress into easing curves. Only the In curves have formulas; Out and InOut are
 * made from them by mirroring.
 */
#include "engine/math/ease.h"

#include "engine/math/math.h"

namespace Engine {
namespace {

/// Four parabolas, each bounce a quarter as high as the one before.
float BounceIn(float t) {
    // Time runs backwards from the landing: t = 1 gives 0, the top of the tallest arc, and t = 0
    // gives 2.75, where the smallest arc meets the ground.
    const float time = (1 - t) * 2.75f;
    const auto arc = [time](float centre, float height) { return height - (time - centre) * (time - centre); };
    return std::max({arc(0, 1), arc(1.5f, 1 / 4.0f), arc(2.25f, 1 / 16.0f), arc(2.625f, 1 / 64.0f)});
}

float EaseIn(Ease curve, float t) {
    constexpr float Overshoot = 1.70158f;  // makes the back curve swing 10 % past its end
    switch (curve) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * Pi / 0.3f);
        default: return BounceIn(t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because a formula can miss them: InExpo gives 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutQuad is 5, so its form is 4 % 3 = 1 and its In curve is 5 - 1 = 4, InQuad.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto curve = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(curve, t);
    if (form == 1) return 1 - EaseIn(curve, 1 - t);
    return t < 0.5f ? EaseIn(curve, 2 * t) / 2 : 1 - EaseIn(curve, 2 - 2 * t) / 2;
}

}  // namespace Engine
