#pragma once
#include <array>
#include <deque>

#include <glm/vec3.hpp>

#include "game/frame/PanelBase.h"
#include "game/types/RewardVector.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UIGold;

// The reward panel: shows every entry of a reward vector and credits the whole vector when it has
// closed. What the host grants (a purchase, a watched video) is credited the moment it is granted
// instead, and the panel only shows it. A reward that comes while another is shown waits its turn:
// each is shown and paid once, in the order they came.
class PanelBonus : public PanelBase {
public:
    static inline RewardVector bonus{};
    // The opener has credited `bonus` already.
    static inline bool bonusCredited = false;
    std::array<engine::GameObject*, 11> bonusSlot{};
    std::array<engine::Text*, 11> bonusCountText{};
    // The grid of the entries, scaled down when its rows would not fit.
    engine::GameObject* bonusItems = nullptr;

    void OnEnter() override;
    void ShowBonus();
    void OnClose() override;

    // Shows the vector, which the panel credits when it closes.
    static void Open(const RewardVector& reward);
    // Credits the vector now, then shows it: a game that dies while the panel is open keeps what was
    // paid for.
    static void OpenGranted(const RewardVector& reward);
    // Rewards waiting for the one shown to close.
    static std::size_t WaitingCount() { return waiting_.size(); }

    void OnDestroy() override;

private:
    struct Grant {
        RewardVector reward;
        bool credited;
    };
    static void Show(const Grant& grant);
    static void ShowNext();
    // Lays the shown entries out in rows that fit between the headline and the button.
    void LayOut(int shown);
    // Credits the vector; its gold flies into `goldDisplay` when there is one.
    static void Credit(const RewardVector& reward, UIGold* goldDisplay, glm::vec3 from);
    // The gold display of the shown scene, when it can play a flight.
    static UIGold* GoldDisplay();

    static inline std::deque<Grant> waiting_;
    // A reward is on screen, or its panel is still closing.
    static inline bool showing_ = false;
};
