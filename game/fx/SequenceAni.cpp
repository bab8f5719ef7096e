/*
 * Steps through a list of sprite names in a coroutine started at each enable, drawing on an Image
 * or a SpriteRenderer as sequenceAniType selects. CreateGlint builds a looping sparkle on the same
 * machinery.
 */
#include "game/fx/SequenceAni.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/frame/UiBuild.h"

void SequenceAni::OnEnable() { StartCoroutine(Play()); }

void SequenceAni::Show(const std::string& frame) {
    if (sequenceAniType == SequenceAniType::Image) {
        if (image) image->sprite = frame;
    } else if (spriteRenderer) {
        spriteRenderer->sprite = frame;
    }
}

engine::Task SequenceAni::Play() {
    do {
        // Blanks the picture, so nothing is left from the previous pass or activation.
        Show({});
        for (const std::string& frame : sprite) {
            Show(frame);
            co_await engine::Wait(interval);
        }
        // Without looping the last frame stays on display; end the list with an empty name to
        // clear it.
        if (!loop) co_return;
        co_await engine::Wait(loopInterval);
    } while (true);
}

SequenceAni* SequenceAni::CreateGlint(engine::GameObject* parent, glm::vec2 position, float size, float loopInterval,
                                      glm::vec4 color) {
    engine::Image* image = UiBuild::Image(parent, "Glint", "", position, glm::vec2(size));
    image->raycastTarget = false;
    image->color = color;
    auto* glint = image->gameObject->AddComponent<SequenceAni>();
    glint->sequenceAniType = SequenceAniType::Image;
    glint->image = image;
    // It ends on no picture, so it is gone while it rests.
    glint->sprite = {"Twinkle1", "Twinkle2", "Twinkle3", "Twinkle4", ""};
    // Five entries make 0.4 s a pass; with a loopInterval of 3.2 a new glint starts every 3.6 s.
    glint->interval = 0.08f;
    glint->loop = true;
    glint->loopInterval = loopInterval;
    return glint;
}
