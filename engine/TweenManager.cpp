/*
 * Both functions have empty bodies, so calling them changes nothing.
 */
#include "engine/TweenManager.h"

namespace engine {

void TweenManager::Advance(float) {}
void TweenManager::Reset() {}

}  // namespace engine
