#pragma once
#include <array>

#include <glm/vec3.hpp>

#include "game/frame/PanelBase.h"
#include "game/types/RewardVector.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UIGold;

// The reward panel: shows every entry of a reward vector and credits the whole vector when it has
// closed. Openers set `bonus` just before opening it. What the host grants (a purchase, a watched
// video) is credited the moment it is granted instead, and the panel only shows it.
class PanelBonus : public PanelBase {
public:
    static inline RewardVector bonus{};
    // The opener has credited `bonus` already.
    static inline bool bonusCredited = false;
    std::array<engine::GameObject*, 11> bonusSlot{};
    std::array<engine::Text*, 11> bonusCountText{};

    void OnEnter() override;
    void ShowBonus();
    void OnClose() override;

    // Sets the vector and opens the panel, which credits it when it closes.
    static void Open(const RewardVector& reward);
    // Credits the vector now, then opens the panel to show it: a game that dies while the panel is
    // open keeps what was paid for.
    static void OpenGranted(const RewardVector& reward);

private:
    // Credits the vector; its gold flies into `goldDisplay` when there is one.
    static void Credit(const RewardVector& reward, UIGold* goldDisplay, glm::vec3 from);
    // The gold display of the shown scene, when it can play a flight.
    static UIGold* GoldDisplay();
};
