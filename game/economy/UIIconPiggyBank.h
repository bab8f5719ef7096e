#pragma once
#include <glm/vec2.hpp>

#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The piggy bank's icon on the map, from the unlock of level 7: a pig that fills with the gold it
// holds, and jumps with a "Full" tip once it is full. A tap opens the piggy bank.
class UIIconPiggyBank : public UIBase {
public:
    engine::Text* goldCountText = nullptr;
    engine::GameObject* fullTip = nullptr;
    engine::GameObject* slot = nullptr;
    engine::GameObject* icon = nullptr;
    engine::GameObject* ani = nullptr;
    engine::Image* coins = nullptr;

    void Init() override;
    void ShowGoldCount();
    void ButtonEnterPiggyBank();

    static UIIconPiggyBank* Create(engine::GameObject* canvas, glm::vec2 position);
};
