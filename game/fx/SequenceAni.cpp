/*
 * Runs a coroutine that steps through the sprite names, holding each for `interval` seconds, and
 * sends them to the image or the sprite renderer as sequenceAniType says, skipping a null target.
 */
#include "game/fx/SequenceAni.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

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
        Show({});
        for (const std::string& frame : sprite) {
            Show(frame);
            co_await engine::Wait(interval);
        }
        // The last frame stays shown when the sequence ends here, and also during the loop pause
        // below.
        if (!loop) co_return;
        co_await engine::Wait(loopInterval);
    } while (true);
}
