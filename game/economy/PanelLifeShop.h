#pragma once
#include "game/frame/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The life shop: the lives the player has and the time to the next one, and two offers for gold:
// filling the lives up, and unlimited lives for six hours. A level button with no life left opens it
// instead of the level. Too little gold opens the gold shop; nothing is taken.
class PanelLifeShop : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    engine::Text* lifeValue = nullptr;
    // One of them tells how things stand, or none while some lives are left and some are coming.
    engine::GameObject* noLifeText = nullptr;
    engine::GameObject* unlimitedText = nullptr;
    engine::GameObject* fullText = nullptr;
    // "Next life in", over the countdown.
    engine::GameObject* nextLifeText = nullptr;
    engine::Text* lifeTimer = nullptr;
    engine::Text* addLifePrice = nullptr;
    engine::Text* ulimitedPrice = nullptr;
    // Refused at full lives, where it would sell nothing; the count says how many lives it sells.
    engine::Button* addLifeButton = nullptr;
    engine::Text* addLifeCount = nullptr;
    engine::GameObject* addLifeFull = nullptr;

    void OnEnter() override;
    void Update() override;
    void ShowLife();
    void ShowPirce();
    // The gold and the lives it buys are stored in one write, and the reward panel shows the lives.
    void ButtonAddLife();
    void ButtonUlimitedLife();

private:
    // The clock's second when the shop last read the store.
    long long shownSecond_ = -1;
    bool listening_ = false;
};
