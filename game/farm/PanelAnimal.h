#pragma once
#include "game/frame/PanelBase.h"
#include "game/types/AnimalType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Buys and sells animals of one kind; stays open for more. Openers set `animalType` first.
class PanelAnimal : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static inline AnimalType animalType = AnimalType::Animal01Chicken;
    engine::Image* animalImage = nullptr;
    engine::Text* animalCountText = nullptr;
    engine::Text* animalProducingText = nullptr;
    engine::Text* buyPriceText = nullptr;
    engine::Text* sellPriceText = nullptr;

    void Init() override;
    void OnEnter() override;
    void ShowAnimalImage();
    void ShowAnimalCount();
    void ShowAnimalProducing();
    void ShowAnimalPrice();
    void ButtonBuy();
    void ButtonSell();
};
