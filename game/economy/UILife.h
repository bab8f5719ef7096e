#pragma once
#include "engine/core/Task.h"
#include "game/frame/UIBase.h"

namespace engine {
class Text;
}

// The life display: the number of lives, and the countdown to the next one (or the time left of
// unlimited lives). It runs the lives' regeneration step once a second while it exists.
class UILife : public UIBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr const char* kTemplate = "Prefab/UI/UILife";
    static constexpr float kTimerInterval = 1.f;

    engine::Text* lifeValue = nullptr;
    engine::Text* lifeTimer = nullptr;

    void Init() override;
    void ShowLifeValue();
    void ShowLifeTimer();
    void ButtonAddLife();

private:
    engine::Task RunTimer();
};
