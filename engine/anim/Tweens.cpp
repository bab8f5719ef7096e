/*
 * Builds tweens from pairs of closures and hands them to TweenManager. The first closure runs when
 * the tween starts, after its delay: it reads the start value and returns the second, which writes
 * the value for a given progress. Plain property changes end in one shared interpolating helper,
 * while punches, jumps and paths supply closures of their own. Closures that change an object hold
 * a raw pointer to it, so the same object is passed as the target, whose destruction ends the
 * tween.
 */
#include "engine/anim/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/CatmullRomPath.h"
#include "engine/anim/Motion.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"

namespace engine::Tweens {
namespace {

constexpr int kPathSegmentsPerSpan = 10;

// Exact at both ends: a * 0 + b * 1 is b to the last bit, which a + (b - a) * t is not.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    // An ease may overshoot, so t can leave 0 to 1 and the result then runs past the end: from 0
    // to 10 at t = 1.1 gives 11.
    return a * (1.f - t) + b * t;
}

Tween& Make(const Trackable& target, float duration, Tween::Begin begin) {
    return TweenManager::Make(target, duration, std::move(begin));
}

// `to` is fixed when the tween is made, but the getter waits for the start, so a delayed tween
// picks up whatever the value has become by then. The setter is copied into the writer, not moved,
// because the outer lambda is const.
template <class T>
Tween& Between(const Trackable& target, std::function<T()> getter, T to, float duration,
               std::function<void(T)> setter) {
    return Make(target, duration, [getter = std::move(getter), to, setter = std::move(setter)]() -> Tween::Apply {
        const T from = getter();
        return [from, to, setter](float eased, float) { setter(Lerp(from, to, eased)); };
    });
}

// 0 at both ends; the first swing peaks at 1.
float PunchOffset(float progress, int vibrato, float elasticity) {
    // In float the sine of pi is not exactly 0, so the ends are cut off here to bring the value
    // back exactly. Progress pushed outside 0 to 1 by an ease also gives 0.
    if (progress <= 0.f || progress >= 1.f) return 0.f;
    // Zero or negative vibrato counts as one swing, which keeps the divisor below off zero.
    const int swings = std::max(vibrato, 1);
    const float position = progress * float(swings);
    const int swing = std::min(int(position), swings - 1);
    const float size = float(swings - swing) / float(swings);
    // Even swings go toward the punch, odd ones back past the start. With vibrato 4 and elasticity
    // 0.5 the peaks are 1, -0.375, 0.5 and -0.125.
    const float side = swing % 2 == 0 ? 1.f : -std::clamp(elasticity, 0.f, 1.f);
    return side * size * std::sin(std::numbers::pi_v<float> * (position - float(swing)));
}

// One body serves position, scale and rotation through the member pointer. Each step writes the
// stored start plus an offset instead of adding to the current value, so rounding cannot build up.
// Linear replaces the default OutQuad, which would crowd the swings into the early part of the
// duration.
Tween& Punch(GameObject& object, glm::vec3 Transform::*value, glm::vec3 punch, float duration, int vibrato,
             float elasticity) {
    GameObject* o = &object;
    return Make(object, duration,
                [o, value, punch, vibrato, elasticity]() -> Tween::Apply {
                    const glm::vec3 start = o->transform.*value;
                    return [o, value, start, punch, vibrato, elasticity](float eased, float) {
                        // With motion reduced a punch keeps its time, for whatever follows it, but stays put.
                        const float offset = Motion::Reduced() ? 0.f : PunchOffset(eased, vibrato, elasticity);
                        o->transform.*value = start + punch * offset;
                    };
                })
        .SetEase(Ease::Linear);
}

// One hop per 1/numJumps of the time: a parabola from 0 up to 1 and back.
float HopHeight(float progress, int numJumps) {
    // With numJumps 2, progress 0.25 gives hops 0.5 and height 1, while progress 0.5 or 1 gives a
    // whole number and height 0, a landing.
    const float hops = progress * float(std::max(numJumps, 1));
    const float within = hops - std::floor(hops);
    return 4.f * within * (1.f - within);
}

}  // namespace

Tween& Move(GameObject& object, glm::vec3 to, float duration) {
    GameObject* o = &object;
    return Vector(
        object, [o] { return o->transform.GetPosition(); }, to, duration,
        [o](glm::vec3 v) { o->transform.SetPosition(v); });
}

Tween& MoveLocal(GameObject& object, glm::vec3 to, float duration) {
    GameObject* o = &object;
    return Vector(
        object, [o] { return o->transform.localPosition; }, to, duration,
        [o](glm::vec3 v) { o->transform.localPosition = v; });
}

Tween& MoveLocalX(GameObject& object, float to, float duration) {
    GameObject* o = &object;
    return Float(
        object, [o] { return o->transform.localPosition.x; }, to, duration,
        [o](float v) { o->transform.localPosition.x = v; });
}

Tween& MoveLocalY(GameObject& object, float to, float duration) {
    GameObject* o = &object;
    return Float(
        object, [o] { return o->transform.localPosition.y; }, to, duration,
        [o](float v) { o->transform.localPosition.y = v; });
}

Tween& Scale(GameObject& object, glm::vec3 to, float duration) {
    GameObject* o = &object;
    return Vector(
        object, [o] { return o->transform.localScale; }, to, duration,
        [o](glm::vec3 v) { o->transform.localScale = v; });
}

// The angles are not wrapped: going from 350 to 10 turns back through 340 degrees, not forward
// through 20.
Tween& Rotate(GameObject& object, glm::vec3 euler, float duration) {
    GameObject* o = &object;
    return Vector(
        object, [o] { return o->transform.localEulerAngles; }, euler, duration,
        [o](glm::vec3 v) { o->transform.localEulerAngles = v; });
}

Tween& PunchPosition(GameObject& object, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, &Transform::localPosition, punch, duration, vibrato, elasticity);
}

Tween& PunchScale(GameObject& object, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, &Transform::localScale, punch, duration, vibrato, elasticity);
}

Tween& PunchRotation(GameObject& object, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, &Transform::localEulerAngles, punch, duration, vibrato, elasticity);
}

Tween& Jump(GameObject& object, glm::vec3 to, float jumpPower, int numJumps, float duration) {
    GameObject* o = &object;
    return Make(object, duration, [o, to, jumpPower, numJumps]() -> Tween::Apply {
        const glm::vec3 from = o->transform.GetPosition();
        return [o, from, to, jumpPower, numJumps](float eased, float linear) {
            glm::vec3 position = Lerp(from, to, eased);
            // Hops follow the uneased progress, so an ease on the travel does not bunch them.
            position.y += jumpPower * HopHeight(linear, numJumps);
            o->transform.SetPosition(position);
        };
    });
}

Tween& Path(GameObject& object, std::vector<glm::vec3> points, float duration) {
    GameObject* o = &object;
    return Make(object, duration, [o, points = std::move(points)]() -> Tween::Apply {
        std::vector<glm::vec3> through{o->transform.GetPosition()};
        through.insert(through.end(), points.begin(), points.end());
        // Built once at the start and shared, so the writer carries a pointer rather than the
        // curve itself.
        auto path = std::make_shared<const CatmullRomPath>(std::move(through), kPathSegmentsPerSpan);
        return [o, path](float eased, float) { o->transform.SetPosition(path->PointAt(eased)); };
    });
}

Tween& Float(const Trackable& target, float from, float to, float duration, std::function<void(float)> setter) {
    // The fixed start is wrapped as a getter to reuse Between; T is spelled out because it cannot
    // be deduced from a lambda.
    return Between<float>(
        target, [from] { return from; }, to, duration, std::move(setter));
}

Tween& Float(const Trackable& target, std::function<float()> getter, float to, float duration,
             std::function<void(float)> setter) {
    return Between(target, std::move(getter), to, duration, std::move(setter));
}

Tween& Vector(const Trackable& target, glm::vec3 from, glm::vec3 to, float duration,
              std::function<void(glm::vec3)> setter) {
    return Between<glm::vec3>(
        target, [from] { return from; }, to, duration, std::move(setter));
}

Tween& Vector(const Trackable& target, std::function<glm::vec3()> getter, glm::vec3 to, float duration,
              std::function<void(glm::vec3)> setter) {
    return Between(target, std::move(getter), to, duration, std::move(setter));
}

Tween& Color(const Trackable& target, glm::vec4 from, glm::vec4 to, float duration,
             std::function<void(glm::vec4)> setter) {
    return Between<glm::vec4>(
        target, [from] { return from; }, to, duration, std::move(setter));
}

Tween& Color(const Trackable& target, std::function<glm::vec4()> getter, glm::vec4 to, float duration,
             std::function<void(glm::vec4)> setter) {
    return Between(target, std::move(getter), to, duration, std::move(setter));
}

// Killed tweens stay in the manager's list until the end of a pass removes them, so a tween's
// callback may call this.
void Kill(const Trackable& target) { TweenManager::KillTweensOf(target); }

}  // namespace engine::Tweens
