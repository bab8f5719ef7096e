#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A dialog shown over the scene on a dimmed background; its body ("PanelSlot") grows in and out.
class PanelBase : public engine::Component {
public:
    static constexpr float kMaskAlpha = 0.7f;
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kDimTime = 0.25f;

    engine::Image* mask = nullptr;
    engine::GameObject* panelSlot = nullptr;

    virtual void Init();
    virtual void Enter();
    virtual void Close();
    virtual void Pause();
    virtual void Resume();
    virtual void OnEnter() {}
    virtual void OnClose() {}

    // The close button of every panel.
    void ButtonExit();

protected:
    // Fades the dimming mask from wherever it is now.
    void FadeMask(float to, float duration);
};
