#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The desktop's stand-in for a rewarded video: a screen over everything that counts down, blocks
// the game beneath it and, when the count ends, reports the video watched. It outlives the scene it
// started in, as a real video would.
class UIVideoPlaying : public engine::Component {
public:
    static constexpr const char* kObjectName = "UIVideoPlaying";

    engine::Text* countText = nullptr;
    float secondsLeft = 0.f;
    std::function<void()> watched;

    static void Show(float seconds, std::function<void()> watched);

    void Update() override;

private:
    void ShowCount();
};
