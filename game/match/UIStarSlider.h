#pragma once
#include <array>

#include "engine/core/Task.h"
#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class Image;
class SkeletonAnimation;
}  // namespace engine

// The star scale under the score: it fills with the score, full at 2.5 times the level's score,
// and a star flies in each time the fill passes one of its three marks.
class UIStarSlider : public UIBase {
public:
    // The fill reaches each mark at half, once and 1.75 times the level's score.
    static constexpr std::array<float, 3> kStarFill{0.2f, 0.4f, 0.7f};
    static constexpr float kFullScale = 2.5f;

    engine::Image* slider = nullptr;
    int starCount = 0;
    std::array<engine::GameObject*, 3> star{};
    std::array<engine::SkeletonAnimation*, 3> starAni{};
    std::array<engine::GameObject*, 3> starEffect{};
    int oneStarScore = 0;

    void Init() override;
    void ChangeSliderValue(int currentValue);
    engine::Task ShowStarAni(int index);

private:
    // Starts the star of the band the fill is in now.
    void OnFillStep();
};
