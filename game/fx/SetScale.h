#pragma once
#include "engine/core/Component.h"

// Stretches a layout made for 720 x 1280 over whatever canvas it sits on.
class SetScale : public engine::Component {
public:
    void Start() override;

private:
    void Apply();
};
