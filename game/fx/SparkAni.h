#pragma once
#include "engine/core/Component.h"

// A twinkle: a random size, then its image fades out and in again forever at a random pace.
class SparkAni : public engine::Component {
public:
    void Start() override;
};
