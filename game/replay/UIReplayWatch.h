#pragma once
#include "engine/core/Component.h"
#include "game/replay/ReplayHandPath.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// What a watched play shows over the level: the hand that taps for the player, and a label saying
// it is a replay and how fast it runs. It takes no touch, so it can never play for itself.
class UIReplayWatch : public engine::Component {
public:
    engine::GameObject* hand = nullptr;
    engine::Image* finger = nullptr;
    engine::Image* ring = nullptr;
    engine::Text* speedText = nullptr;
    engine::GameObject* pausedText = nullptr;

    void ShowHand(const ReplayHandPath::Pose& pose);
    void ShowSpeed(bool paused, int speed);

    static constexpr const char* kPrefabPath = "Prefab/UI/UIReplayWatch";
    // Builds the overlay, above everything else, as a root of the scene.
    static UIReplayWatch* Create();
    static void BuildTemplate(engine::GameObject& root);
};
