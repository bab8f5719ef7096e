/*
 * Slides a card with the level's goals in and out while fading it. ShowLevel parks the card 1000
 * units above its place and fills it with icons; ShowTip then moves it to the centre or back. The
 * counts are written once and don't follow the rules afterwards.
 */
#include "game/match/UITargetTip.h"

#include "engine/anim/Tweens.h"
#include "engine/anim/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/match/MatchController.h"

namespace {
constexpr glm::vec3 kHiddenPosition{0.f, 1000.f, 0.f};
constexpr float kMoveTime = 1.f;
constexpr float kFadeInTime = 0.5f;
constexpr float kFadeOutTime = 0.25f;
}  // namespace

void UITargetTip::ShowLevel(MatchController& level) {
    gameObject->transform.localPosition = kHiddenPosition;
    level.uITargetTip = this;
    TakeTargetIcons(*level.rules, targetSlotSlot, 1.f);
    ShowCounts(SortingLayer::Effect);
}

void UITargetTip::ShowTip(bool isShow) {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    // Stops a fade or move still running from the opposite call, which would otherwise pull
    // against the new one.
    engine::Tweens::Kill(*group);
    engine::Tweens::Kill(*gameObject);
    if (isShow) {
        group->alpha = 0.f;
        engine::UITweens::Fade(*group, 1.f, kFadeInTime).Decorative();
        engine::Tweens::MoveLocal(*gameObject, glm::vec3(0.f), kMoveTime).SetEase(engine::Ease::OutBack).Decorative();
    } else {
        engine::UITweens::Fade(*group, 0.f, kFadeOutTime).Decorative();
        engine::Tweens::MoveLocal(*gameObject, kHiddenPosition, kMoveTime).SetEase(engine::Ease::OutBack).Decorative();
    }
}
