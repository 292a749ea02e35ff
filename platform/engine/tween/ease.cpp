/*
 * Maps the elapsed fraction of a tween to its progress. The curves are written as slow starts, and
 * Out derives the slow endings from them.
 */
#include "platform/engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace romp {
namespace {

float SineIn(float time) { return 1 - std::cos(time * std::numbers::pi_v<float> / 2); }
float QuadIn(float time) { return time * time; }

float BackIn(float time) {
    constexpr float Pull = 1.7f;  // Backs away by a tenth of the distance.
    return time * time * ((Pull + 1) * time - Pull);
}

// Plays the curve backwards and upside down: QuadIn at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float time) { return 1 - in(1 - time); }

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return SineIn(time);
        case Ease::OutSine: return Out(SineIn, time);
        // Twice the time takes the cosine through a half turn, which is already the whole S-curve.
        case Ease::InOutSine: return SineIn(2 * time) / 2;
        case Ease::InQuad: return QuadIn(time);
        case Ease::OutQuad: return Out(QuadIn, time);
        case Ease::InOutQuad: return time < 0.5f ? 2 * QuadIn(time) : 1 - 2 * QuadIn(1 - time);
        case Ease::OutBack: return Out(BackIn, time);
    }
    return time;
}

}  // namespace romp
