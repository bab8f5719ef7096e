#pragma once
#include <array>
#include <deque>

#include "game/frame/PanelBase.h"
#include "game/types/RewardVector.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UIGold;

// The reward panel: shows every entry of a reward vector and has the whole vector credited when it
// has closed. What is granted (a purchase, a watched video, a bonus) is credited the moment it is
// granted instead, and the panel only shows it. A reward that comes while another is shown waits its
// turn: each is shown and paid once, in the order they came.
class PanelBonus : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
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

    // Shows the vector, which is credited when the panel closes.
    static void Open(const RewardVector& reward);
    // Shows the vector credited already, of which `storedGold` gold went into the store: the gold
    // display keeps that off until the coins fly in as the panel closes.
    static void ShowGranted(const RewardVector& reward, int storedGold);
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
    // The gold display of the shown scene, when it can play a flight.
    static UIGold* GoldDisplay();

    static inline std::deque<Grant> waiting_;
    // A reward is on screen, or its panel is still closing.
    static inline bool showing_ = false;
};
