#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The gold display. It also plays the coin flight that carries a gold reward into it: the gold was
// stored when it was granted, and the display counts up to it as the coins land.
class UIGold : public UIBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr const char* kTemplate = "Prefab/UI/UIGold";

    static inline engine::Weak<UIGold> instance;
    engine::Text* goldValue = nullptr;
    engine::Transform* goldPos = nullptr;
    float interval = 0.2f;
    int goldGoCount = 0;
    std::vector<int> goldAddValue;
    // Open the rating prompt when the current coin flight ends.
    static inline bool isRate = false;

    void Init() override;
    // A flight cut short (the shop closed, the scene left) leaves no coin behind, gives the touches
    // back and shows the gold stored.
    void OnDisable() override;
    void OnDestroy() override;
    void ShowGoldValue();
    void ButtonAddGold();

    // Keeps `gold` already stored off the display until coins carry it in.
    void HoldBack(int gold);
    // Flies `value` gold in from the world position `pos`: at most kMostCoins coins, each carrying a
    // share, so a flight lasts a few seconds whatever the amount. Returns at once.
    void FlyGold(int value, glm::vec3 pos);
    engine::Task GoldAni(int goldCount, glm::vec3 pos);
    engine::Task ShowGold(std::vector<engine::Weak<engine::GameObject>> goldTemp);
    engine::Task AddGold(engine::Weak<engine::GameObject> goldTemp, int index);

    // Gold already stored that the display has yet to count up to.
    int FlyingGold() const { return flyingGold_; }

    static constexpr int kMostCoins = 20;

private:
    void ShowAmount(int goldCount, glm::vec3 pos);
    engine::GameObject* MakeCoin(glm::vec3 pos);
    static void Spin(engine::GameObject& coin);
    // Coins and their shine draw over the canvas the display sits on, so that the coins flying into
    // a display inside a panel (the gold shop's) are not hidden beneath the panel; `above` orders
    // them among themselves.
    void DrawOverCanvas(engine::GameObject& effect, int above) const;
    void ReleaseInput();
    void ReleaseAllInput();

    int flyingGold_ = 0;
    // The touch blocks this display's flights hold, and their coins still in the air.
    int inputBlocks_ = 0;
    std::vector<engine::Weak<engine::GameObject>> coinsInAir_;
};
