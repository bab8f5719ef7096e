#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Tween.h"

namespace engine {

class GameObject;

// Makes tweens. Each returns the new tween for chaining its settings at once (keep a TweenHandle to
// reach it later); every value starts from what it is when the tween starts, after its delay.
namespace Tweens {

// World position.
Tween& Move(GameObject& object, glm::vec3 to, float duration);
Tween& MoveLocal(GameObject& object, glm::vec3 to, float duration);
// One coordinate of the local position; the others stay free for other tweens or code.
Tween& MoveLocalX(GameObject& object, float to, float duration);
Tween& MoveLocalY(GameObject& object, float to, float duration);
Tween& Scale(GameObject& object, glm::vec3 to, float duration);
// Local Euler angles, each turned linearly: 360 makes a full turn.
Tween& Rotate(GameObject& object, glm::vec3 euler, float duration);

// Swings the local value away by `punch` and springs back to exactly where it was: `vibrato` swings,
// alternately toward the punch and back past the start by `elasticity` (0 to 1) of the swing, shrinking
// as they go. Linear unless eased otherwise.
Tween& PunchPosition(GameObject& object, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween& PunchScale(GameObject& object, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween& PunchRotation(GameObject& object, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);

// Travels to the world position `to` (eased) while hopping `numJumps` times, each hop an arc rising
// `jumpPower` above the travel line, evenly spaced in time.
Tween& Jump(GameObject& object, glm::vec3 to, float jumpPower, int numJumps, float duration);
// Follows a smooth curve from the world position through every point, at constant speed.
Tween& Path(GameObject& object, std::vector<glm::vec3> points, float duration);

// Any value of any target: `setter` receives the value each frame. The first form runs between
// fixed values, the second from what `getter` reads when the tween starts.
Tween& Float(const Trackable& target, float from, float to, float duration, std::function<void(float)> setter);
Tween& Float(const Trackable& target, std::function<float()> getter, float to, float duration,
             std::function<void(float)> setter);
Tween& Vector(const Trackable& target, glm::vec3 from, glm::vec3 to, float duration,
              std::function<void(glm::vec3)> setter);
Tween& Vector(const Trackable& target, std::function<glm::vec3()> getter, glm::vec3 to, float duration,
              std::function<void(glm::vec3)> setter);
Tween& Color(const Trackable& target, glm::vec4 from, glm::vec4 to, float duration,
             std::function<void(glm::vec4)> setter);
Tween& Color(const Trackable& target, std::function<glm::vec4()> getter, glm::vec4 to, float duration,
             std::function<void(glm::vec4)> setter);

// Kills every tween made on `target` itself (not those of its components) without completing them.
void Kill(const Trackable& target);

}  // namespace Tweens
}  // namespace engine
