#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A video icon that now and then drifts down from above the screen, waits a while and leaves; a tap
// on it offers gold for a rewarded video. Its timers start afresh whenever it is shown.
class FlyVideo : public engine::Component {
public:
    static constexpr glm::vec3 kAbove{0.f, 800.f, 0.f};
    static constexpr int kFirstFlyInSeconds = 60;
    static constexpr int kLastFlyInSeconds = 119;
    static constexpr float kFlyTime = 2.f;
    static constexpr float kStaySeconds = 30.f;

    engine::GameObject* flyAni = nullptr;

    void OnEnable() override;
    void WatchVideo();

    // Builds the icon's place (the icon waits above the screen) and hands it to the scene's video offers.
    static FlyVideo* Create(engine::GameObject* canvas, glm::vec2 position);

private:
    void FlyIn();
    void FlyOut();
};
