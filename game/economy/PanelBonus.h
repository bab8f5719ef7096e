#pragma once
#include <array>

#include "game/frame/PanelBase.h"
#include "game/types/RewardVector.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The reward panel: shows every entry of a reward vector and credits the whole vector when it has
// closed. Openers set `bonus` just before opening it.
class PanelBonus : public PanelBase {
public:
    static inline RewardVector bonus{};
    std::array<engine::GameObject*, 11> bonusSlot{};
    std::array<engine::Text*, 11> bonusCountText{};

    void OnEnter() override;
    void ShowBonus();
    void OnClose() override;

    // Sets the vector and opens the panel.
    static void Open(const RewardVector& reward);
};
