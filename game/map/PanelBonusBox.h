#pragma once
#include "engine/core/Task.h"
#include "game/frame/PanelBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A reward box not yet ready: the box lands and the counter says how far it has to go.
class PanelBonusBox : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    // Set by the opener: the star box, or the level box.
    static inline bool isStarBonus = true;
    engine::GameObject* starBonusGo = nullptr;
    engine::GameObject* levelBonusGo = nullptr;
    engine::GameObject* starBonusAni = nullptr;
    engine::GameObject* levelBonusAni = nullptr;
    engine::GameObject* targetBonusAni = nullptr;
    engine::Text* countText = nullptr;

    void OnEnter() override;

private:
    engine::Task Ani();
};
