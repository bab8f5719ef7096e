#pragma once
#include "engine/core/Component.h"

// The two halves of a line blast shooting apart.
class BombCorssEffect : public engine::Component {
public:
    engine::GameObject* bombEffect1 = nullptr;
    engine::GameObject* bombEffect2 = nullptr;
    void OnEnable() override;
};
