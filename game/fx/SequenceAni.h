#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

// Frame-by-frame animation over a list of sprites, restarted whenever its object becomes active.
class SequenceAni : public engine::Component {
public:
    enum class SequenceAniType { Image = 0, Sprite = 1 };

    bool loop = false;
    float loopInterval = 0.f;
    float interval = 0.1f;
    std::vector<std::string> sprite;
    engine::Image* image = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    SequenceAniType sequenceAniType = SequenceAniType::Sprite;

    void OnEnable() override;

    // A glint on `parent` at `position`, `size` UI units wide, tinted `color`: a sparkle that grows,
    // flares and fades, then rests `loopInterval` seconds before the next.
    static SequenceAni* CreateGlint(engine::GameObject* parent, glm::vec2 position, float size, float loopInterval,
                                    glm::vec4 color = glm::vec4(1.f));

private:
    engine::Task Play();
    void Show(const std::string& frame);
};
