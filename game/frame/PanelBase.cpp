/*
 * Animates a panel's dimming mask and body through opening, covering, uncovering and closing.
 * Subclasses hook in through OnEnter, called as the growth begins, and OnClose, called once the
 * body has shrunk. Both the mask and the body are optional: Init looks them up, and each step
 * skips what it did not find.
 */
#include "game/frame/PanelBase.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"

void PanelBase::Init() {
    gameObject->transform.localPosition = glm::vec3(0.f);
    gameObject->transform.localScale = glm::vec3(1.f);
    mask = gameObject->GetComponent<engine::Image>();
    panelSlot = gameObject->FindChild("PanelSlot");
}

void PanelBase::FadeMask(float to, float duration) {
    if (!mask) return;
    engine::Image* image = mask;
    engine::Tweens::Kill(*image);
    engine::Tweens::Float(*image, image->color.a, to, duration, [image](float a) { image->color.a = a; })
        .Decorative();
}

void PanelBase::Enter() {
    gameObject->SetActive(true);
    // Moves it behind its siblings in order, so a reused panel is drawn over those loaded after
    // it.
    gameObject->SetAsLastSibling();
    if (mask) mask->color = {0.f, 0.f, 0.f, 0.f};
    FadeMask(kMaskAlpha, kMoveTime);
    if (panelSlot) {
        // A panel opened again while it is still closing must not be switched off by that close.
        engine::Tweens::Kill(*panelSlot);
        panelSlot->transform.localScale = glm::vec3(0.f);
        engine::Tweens::Scale(*panelSlot, glm::vec3(1.f), kMoveTime).SetEase(engine::Ease::OutBack).Decorative();
    }
    OnEnter();
}

void PanelBase::Close() {
    FadeMask(0.f, kMoveTime);
    // With no body to shrink there is no tween to wait for, so the panel closes within this call.
    if (!panelSlot) {
        OnClose();
        gameObject->SetActive(false);
        return;
    }
    engine::Tweens::Kill(*panelSlot);
    engine::Tweens::Scale(*panelSlot, glm::vec3(0.f), kMoveTime)
        .SetEase(engine::Ease::InBack)
        .Decorative()
        .OnComplete([self = engine::Weak<PanelBase>(this)] {
            if (PanelBase* panel = self.Get()) {
                panel->OnClose();
                panel->gameObject->SetActive(false);
            }
        });
}

// Only the mask fades; the body stays shown, and the masks of stacked panels do not add up to a
// darker screen.
void PanelBase::Pause() { FadeMask(0.f, kDimTime); }

void PanelBase::Resume() { FadeMask(kMaskAlpha, kDimTime); }

void PanelBase::ButtonExit() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->ExitPanel();
}
