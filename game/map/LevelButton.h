#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One level on the map. Its slice gives it a level number whenever the slice changes cycle, so the
// same button stands for a different level in every cycle.
class LevelButton : public engine::Component {
public:
    static constexpr std::array<glm::vec3, 3> starPos{glm::vec3(-40.f, 49.7f, 0.f), glm::vec3(0.f, 66.5f, 0.f),
                                                      glm::vec3(40.f, 49.7f, 0.f)};

    int levelIndex = 0;
    engine::Text* levelIndexText = nullptr;
    engine::Image* levelButtonImage = nullptr;
    engine::Button* button = nullptr;
    std::array<engine::GameObject*, 3> levelButtonStar{};

    // Visibility, number, face and star marks, read from the player's data.
    void ShowButtonState();
    // The open or the locked face; only an open level takes a tap.
    void ShowButtonState(bool isOpen);
    void ShowLevelPanel();
    // Pops the star marks out and flies every star not yet collected to the world point `pos`.
    engine::Task CollectStar(glm::vec3 pos);
    void StarFlyAni(int index, glm::vec3 pos);

    // Builds a button under `slice` at `position` (UI units from the slice's bottom centre).
    static LevelButton* Create(engine::GameObject* slice, int buttonInSlice, glm::vec2 position);
};
