#pragma once
#include <glm/glm.hpp>

#include "engine/anim/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;

// Tweens of the drawing and UI values, each made on the component it changes (so
// Tweens::Kill(component) stops it) and starting from the value it has when it starts.
namespace UITweens {

// Alpha of a world sprite, of a UI image or text, of a canvas group's subtree.
Tween& Fade(SpriteRenderer& sprite, float to, float duration);
Tween& Fade(Graphic& graphic, float to, float duration);
Tween& Fade(CanvasGroup& group, float to, float duration);
// The filled share of an image.
Tween& Fill(Image& image, float to, float duration);
Tween& AnchoredPosition(RectTransform& rect, glm::vec2 to, float duration);

}  // namespace UITweens
}  // namespace engine
