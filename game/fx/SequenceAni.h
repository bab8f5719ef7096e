#pragma once
#include <string>
#include <vector>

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

private:
    engine::Task Play();
    void Show(const std::string& frame);
};
