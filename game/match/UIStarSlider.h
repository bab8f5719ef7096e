#pragma once
#include <array>

#include "engine/core/Task.h"
#include "game/match/LevelDisplay.h"

namespace engine {
class GameObject;
class Image;
class SkeletonAnimation;
}  // namespace engine

// The star scale under the score: it fills with the score as the level's rules announce it, and
// a star flies in each time the fill passes one of the rules' three star marks.
class UIStarSlider : public LevelDisplay {
public:
    engine::Image* slider = nullptr;
    std::array<engine::GameObject*, 3> star{};
    std::array<engine::SkeletonAnimation*, 3> starAni{};
    std::array<engine::GameObject*, 3> starEffect{};

    void ShowLevel(MatchController& level) override;
    engine::Task ShowStarAni(int index);

private:
    void ChangeSliderValue(float target);
    // Starts the star of the band the fill is in now.
    void OnFillStep();
};
