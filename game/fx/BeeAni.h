#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

// Puts the bee's flights out of step with the other bees, and keeps it on its flower while motion is reduced.
class BeeAni : public engine::Component {
public:
    void Start() override;
    void Update() override;

    // A bee resting at `position` of `parent` (UI units) that now and then takes a turn about it
    // with its wings beating, drawn on the sorting layer named `layerName`; `facingLeft` turns it round.
    static engine::GameObject* Create(engine::GameObject* parent, glm::vec2 position, const std::string& layerName,
                                      bool facingLeft = false);

private:
    float pace_ = 1.f;
    engine::SkeletonAnimation* skeleton_ = nullptr;
};
