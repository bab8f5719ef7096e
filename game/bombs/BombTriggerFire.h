#pragma once
#include "engine/core/Component.h"

// The spark on a bomb's fuse: hidden, then it appears and runs down the fuse.
class BombTriggerFire : public engine::Component {
public:
    engine::GameObject* fire = nullptr;
    void OnEnable() override;

private:
    engine::Task Burn();
};
