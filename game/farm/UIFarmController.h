#pragma once
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "game/data/DataFarm.h"
#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class AnimalBase;

// The farm screen: the animals on the meadow and the bottom bar with its two pages of seven items,
// food (a tap feeds the first hungry animal of the kind) and animals (a tap opens the panel that
// buys and sells them), and the button that collects every ready animal at once.
class UIFarmController : public UIBase {
public:
    static constexpr float kCollectCheckInterval = 60.f;
    static inline engine::Weak<UIFarmController> Instance;

    // One item of a page.
    struct Item {
        engine::Image* icon = nullptr;
        engine::GameObject* price = nullptr;
        engine::GameObject* lock = nullptr;
    };
    engine::GameObject* buttonFood = nullptr;
    engine::GameObject* buttonAnimal = nullptr;
    engine::GameObject* slotFood = nullptr;
    engine::GameObject* slotAnimal = nullptr;
    std::array<Item, DataFarm::kindCount> foodItem{};
    std::array<Item, DataFarm::kindCount> animalItem{};
    // Where the animals walk.
    engine::GameObject* meadow = nullptr;
    std::array<std::vector<AnimalBase*>, DataFarm::kindCount> animalGo{};
    engine::GameObject* buttonCollect = nullptr;

    void Init() override;
    void Update() override;
    void ShowCollect();
    void InitAnimal();
    void ShowFood();
    void ShowAnimal();
    void ButtonFood();
    void ButtonAnimal();
    void ButtonBuyFood(int index);
    void ButtonBuyAnimal(int index);
    void BuyAnimal(AnimalType animalType);
    void SellAnimal(AnimalType animalType);
    void ButtonCollect();

    // Lays the screen out on the scene's canvas.
    static UIFarmController* Create(engine::GameObject* canvas);

private:
    engine::Task CollectCheck();
    AnimalBase* AddAnimal(AnimalType type, int index);
    static bool IsUnlocked(int kind);
    void ShowPage(bool food);
};
