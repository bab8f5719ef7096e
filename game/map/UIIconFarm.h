#pragma once
#include <glm/glm.hpp>

#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The farm's entry on the level map: grey with its hint until the farm's level opens, then it leads
// to the farm.
class UIIconFarm : public UIBase {
public:
    static constexpr int kFarmLevel = 26;

    engine::Image* icon = nullptr;
    engine::GameObject* text = nullptr;  // the hint shown while the farm is locked

    void Init() override;
    void ShowIcon();
    void ButtonEnterFarm();

    static bool FarmOpen();
    static UIIconFarm* Create(engine::GameObject* parent, glm::vec2 position);
};
