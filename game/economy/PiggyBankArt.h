#pragma once
#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The piggy bank as the shops and the map draw it: a pig that fills with coins from the bottom up
// as its content grows towards full.
struct PiggyBankArt {
    engine::Image* pig = nullptr;
    engine::Image* coins = nullptr;

    static PiggyBankArt Build(engine::GameObject* parent, glm::vec2 position, glm::vec2 size);
    // Fills the pig to match `gold` of the piggy bank's maximum.
    void Show(int gold) const;
};
