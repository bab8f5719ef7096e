#pragma once
#include "engine/core/Component.h"

// Puts the bee's wing animation out of step with the other bees.
class BeeAni : public engine::Component {
public:
    void Start() override;
};
