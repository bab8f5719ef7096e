#pragma once
#include <string>

#include "engine/core/Component.h"

// Puts every renderer of its object and below on the named sorting layer.
class SetLayer : public engine::Component {
public:
    std::string layerName = "Default";
    void Start() override;
};
