#pragma once
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "game/types/EffectType.h"

// Takes an effect of `kind` from the pool, shows it at the scene position and hands it back to the
// pool after `lifetime` seconds. Answers the effect, or nullptr when the kind has no template.
engine::GameObject* ShowPooledEffect(EffectType kind, glm::vec3 position, float lifetime);
