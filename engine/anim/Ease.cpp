/*
 * Turns linear progress into eased progress with one closed formula per curve, keeping no state.
 * Evaluate clamps its input and settles both ends before it picks a formula, so the formulas deal
 * only with values strictly between 0 and 1. The power and bounce families share small helpers,
 * where the in and in-out forms are built by mirroring or halving. Back and elastic curves leave
 * the range 0..1 on the way, so callers must accept values outside it.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

float Power(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.f - Power(1.f - t, n); }
// The halves meet at 0.5 and mirror each other: for n = 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.f, n - 1) * Power(t, n) : 1.f - Power(-2.f * t + 2.f, n) / 2.f;
}

// Four parabolas joined where they reach 1, since n equals d * d. The later ones are shifted to
// their own centre and raised, so the dips get shallower: 0.75, 0.9375, 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (t == 0.f || t == 1.f) return t;  // exact ends, whatever rounding the formulas would add
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // At t = 0 this formula would give 2^-10, about 0.001; the early return is what makes the
        // curve start at exactly 0.
        case Ease::InExpo: return std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        // The circular curves rely on the clamp above: with t outside 0..1 a root could get a
        // negative argument and return NaN.
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - Power(-2.f * t + 2.f, 2)) + 1.f) / 2.f;
        // The power of two is the envelope of the sine: the swings grow towards the end here and
        // die away from the start in OutElastic.
        case Ease::InElastic: {
            constexpr float c = 2.f * kPi / 3.f;
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = 2.f * kPi / 3.f;
            return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * c) + 1.f;
        }
        case Ease::InOutElastic: {
            constexpr float c = 2.f * kPi / 4.5f;
            // Both halves use the same wave; the first negates it under a growing envelope, the
            // second adds it to 1 under a shrinking one.
            const float wave = std::sin((20.f * t - 11.125f) * c);
            return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * wave) / 2.f
                            : std::pow(2.f, -20.f * t + 10.f) * wave / 2.f + 1.f;
        }
        // The square term outweighs the cube at first, so the value dips below 0: t = 0.5 gives
        // about -0.088.
        case Ease::InBack: {
            constexpr float c = kBackOvershoot;
            return (c + 1.f) * t * t * t - c * t * t;
        }
        case Ease::OutBack: {
            constexpr float c = kBackOvershoot;
            const float u = t - 1.f;
            return 1.f + (c + 1.f) * u * u * u + c * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBackInOutOvershoot;
            if (t < 0.5f) return 4.f * t * t * ((c + 1.f) * 2.f * t - c) / 2.f;
            const float u = 2.f * t - 2.f;
            return (u * u * ((c + 1.f) * u + c) + 2.f) / 2.f;
        }
        // The bounce run backwards and upside down, so it starts with the small hops.
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half holds a whole bounce at half height: t = 0.25 takes OutBounce(0.5) =
            // 0.765625 and gives about 0.117.
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // A value without a case above runs linearly.
    return t;
}

}  // namespace engine
