#pragma once
#include <array>

#include "engine/core/Task.h"
#include "game/frame/PanelBase.h"
#include "game/types/RewardVector.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A reward box ready to open: it drops in, opens in three bursts at a tap and turns over its three
// reward cards. Nothing is stored until the player collects: then the rewards and the box's own
// progress are stored in one write, so a game closed half-way offers the same box again.
class PanelBonusBoxOpen : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    // Set by the opener: the star box, or the level box.
    static inline bool isStarBonus = true;
    engine::GameObject* starBonusAni = nullptr;
    engine::GameObject* levelBonusAni = nullptr;
    engine::GameObject* exitButton = nullptr;
    engine::GameObject* hint = nullptr;
    std::array<engine::GameObject*, 3> bonusBG{};
    std::array<engine::GameObject*, 3> bonusSlot{};
    std::array<engine::Image*, 3> bonusImage{};
    std::array<engine::Text*, 3> bonusCountText{};
    std::array<engine::GameObject*, 3> rotateLight{};
    engine::GameObject* targetBonusAni = nullptr;
    bool canOpenBox = false;
    // Every card has turned over: closing now collects.
    bool isRevealed = false;
    RewardVector reward{};

    void OnEnter() override;
    void OnClose() override;
    void SetBonus();
    void ButtonOpen();

private:
    engine::Task FallAni();
    engine::Task OpenBox();
    engine::Task BonusSlotAni(int index);
};
