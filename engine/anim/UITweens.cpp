/*
 * Builds tweens by handing Tweens a getter and a setter lambda around one value of a component,
 * which is also the tween's target; the lambdas capture that component by reference, so they must
 * not be called after it is destroyed.
 */
#include "engine/anim/UITweens.h"

#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::UITweens {

Tween& Fade(SpriteRenderer& sprite, float to, float duration) {
    return Tweens::Float(
        sprite, [&sprite] { return sprite.color.a; }, to, duration, [&sprite](float a) { sprite.color.a = a; });
}

Tween& Fade(Graphic& graphic, float to, float duration) {
    return Tweens::Float(
        graphic, [&graphic] { return graphic.color.a; }, to, duration, [&graphic](float a) { graphic.color.a = a; });
}

Tween& Fade(CanvasGroup& group, float to, float duration) {
    return Tweens::Float(
        group, [&group] { return group.alpha; }, to, duration, [&group](float a) { group.alpha = a; });
}

Tween& Fill(Image& image, float to, float duration) {
    return Tweens::Float(
        image, [&image] { return image.fillAmount; }, to, duration, [&image](float f) { image.fillAmount = f; });
}

// Tweens has no glm::vec2 form, so the position travels as a glm::vec3 with z 0 and the setter
// drops z again.
Tween& AnchoredPosition(RectTransform& rect, glm::vec2 to, float duration) {
    return Tweens::Vector(
        rect, [&rect] { return glm::vec3(rect.anchoredPosition, 0.f); }, glm::vec3(to, 0.f), duration,
        [&rect](glm::vec3 p) { rect.SetAnchoredPosition(glm::vec2(p)); });
}

}  // namespace engine::UITweens
