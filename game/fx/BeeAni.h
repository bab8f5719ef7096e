#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Puts the bee's wing animation out of step with the other bees.
class BeeAni : public engine::Component {
public:
    void Start() override;

    // A bee resting at `position` of `parent` (UI units) that now and then takes a turn about it
    // with its wings beating, drawn on the sorting layer named `layerName`; `facingLeft` turns it round.
    static engine::GameObject* Create(engine::GameObject* parent, glm::vec2 position, const std::string& layerName,
                                      bool facingLeft = false);
};
