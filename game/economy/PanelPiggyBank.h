#pragma once
#include <array>
#include <string>

#include "game/frame/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The piggy bank: gold saved from the stars of won levels, bought out for money once it holds 300.
// The store's answer credits its content and empties it in one write.
class PanelPiggyBank : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    // Which explanation to show, set by the opener: the plain description, "can be opened", "full".
    static inline std::array<bool, 3> showText{false, false, false};

    std::array<engine::GameObject*, 3> textGo{};
    engine::Text* goldCountText = nullptr;
    engine::GameObject* fullText = nullptr;
    engine::Image* buttonImage = nullptr;
    std::array<std::string, 2> buttonSprite{"ButtonGrey", "ButtonGreen"};
    engine::Image* coins = nullptr;

    void OnEnter() override;
    void ShowPiggyBank();
    void BuyPiggyBank();

    // Asks the host for the content, from 300 gold in it; below that a press does nothing at all.
    static void BuyContent();
    // Opens the panel with explanation `shown` (0 to 2) alone.
    static void Open(int shown);
};
