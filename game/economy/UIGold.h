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

// The gold display. It also plays the coin flight that carries a gold reward into it, crediting the
// gold coin by coin as the coins land.
class UIGold : public UIBase {
public:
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
    void ShowGoldValue();
    void ButtonAddGold();

    // Flies `value` gold in from the world position `pos` and credits it as the coins land; returns
    // at once. The caller must not add the gold itself.
    void AddGoldAni(int value, glm::vec3 pos);
    engine::Task GoldAni(int goldCount, glm::vec3 pos);
    engine::Task ShowGold(std::vector<engine::Weak<engine::GameObject>> goldTemp);
    engine::Task AddGold(engine::Weak<engine::GameObject> goldTemp, int index);

    // Gold of coins still in the air.
    int FlyingGold() const { return flyingGold_; }

    void OnDestroy() override;

private:
    void ShowAmount(int goldCount, glm::vec3 pos);
    engine::GameObject* MakeCoin(glm::vec3 pos);
    static void Spin(engine::GameObject& coin);

    int flyingGold_ = 0;
};
