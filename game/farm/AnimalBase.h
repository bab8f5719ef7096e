#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "game/types/AnimalType.h"

namespace engine {
class GameObject;
class Image;
class SkeletonAnimation;
}  // namespace engine

// One animal on the meadow: it shows its state (a hungry bubble, a production bar, a ready bubble
// with sliver), walks about while it produces and re-reads its state from the farm's store at the
// end of every animation pass, so production finished while the farm was closed shows at once.
class AnimalBase : public engine::Component {
public:
    // Every animal, under "Prefab/Animal/".
    static void RegisterTemplates();
    // The clips each kind plays, and how long its passes last.
    struct Clips {
        std::string hungry;
        float hungryTime;
        std::string collect;
        float collectTime;
        std::string walk;
        std::string eat;
        float eatTime;
    };
    static const Clips& ClipsOf(AnimalType type);
    static constexpr float kWalkSpeed = 15.f;
    static constexpr float kWalkClipTime = 0.8f;

    AnimalType animalType = AnimalType::Animal01Chicken;
    int animalIndex = 1;
    engine::SkeletonAnimation* animalSG = nullptr;
    engine::GameObject* hungryTip = nullptr;
    engine::GameObject* collectTip = nullptr;
    engine::GameObject* hungrySlider = nullptr;
    engine::Image* hungrySliderImage = nullptr;
    engine::GameObject* feedAni = nullptr;
    AnimalState animalState = AnimalState::Hungry;

    // Places the animal at a free spot of the meadow and starts it in its stored state.
    void InitAnimal(AnimalType type, int index);
    void ShowAnimalAni();
    // Takes the animal's state from the stored farm.
    void ReadAnimalState();
    void ShowAnimalState();

    float HungryAni();
    float CollectAni();
    float ProducingAni();
    // Eats (its kind's eating time), then walks off producing. The farm has already been paid.
    void FeedAni();

    void ButtonAnimal();
    void ButtonCollectGold();

    void Update() override;

    // The area the animal keeps to: the meadow it stands on, less a margin for its own size.
    glm::vec2 WalkAreaHalfSize() const;

private:
    engine::Task StateSequence();
    engine::Task FeedSequence(float eatTime);
    engine::Task CollectGoldAni(int sliver);
    // A point of the meadow a step away from where the animal stands, with the most room from where
    // the others stand or are heading, within `low` .. `high` of the area's height.
    glm::vec3 DrawSpot(float lowFraction, float highFraction) const;

    // Where the animal stands, or where it is walking to.
    glm::vec2 spot_{0.f};
};
