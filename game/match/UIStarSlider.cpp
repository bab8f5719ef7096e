/*
 * Turns score changes into a moving fill bar and star animations. Each score from the rules
 * becomes a fill target, the fill tween calls OnFillStep as it moves, and that starts ShowStarAni
 * for the mark reached. A star's active flag doubles as the record that it has been started, so
 * ShowLevel clears it.
 */
#include "game/match/UIStarSlider.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/match/MatchController.h"

namespace {
// The fill moves at most this fast, and never takes longer than kMaxFillTime.
constexpr float kFillTimePerUnit = 5.f;
constexpr float kMaxFillTime = 0.2f;
constexpr float kAniShowDelay = 0.1f;
constexpr float kFlightTime = 1.4f;
constexpr float kSettleTime = 0.6f;
}  // namespace

void UIStarSlider::ShowLevel(MatchController& level) {
    LevelRules& rules = *level.rules;
    rules.OnScoreChanged.Subscribe(this, [this, &rules](int score) { ChangeSliderValue(rules.StarScale(score)); });
    slider->fillAmount = 0.f;
    for (std::size_t i = 0; i < star.size(); ++i) {
        star[i]->SetActive(false);
        starAni[i]->gameObject->transform.localScale = glm::vec3(0.f);
        starEffect[i]->SetActive(false);
    }
}

void UIStarSlider::ChangeSliderValue(float target) {
    engine::Tweens::Kill(*slider);
    // A gap of 0.02 takes 0.1 s; from 0.04 on the cap of 0.2 s applies. A target below the current
    // fill gives 0, so the bar drops at once.
    const float duration = std::clamp((target - slider->fillAmount) * kFillTimePerUnit, 0.f, kMaxFillTime);
    engine::UITweens::Fill(*slider, target, duration).SetEase(engine::Ease::Linear).OnUpdate([this] { OnFillStep(); });
}

void UIStarSlider::OnFillStep() {
    const float fill = slider->fillAmount;
    // Searches from the highest mark down, so the first hit is the band the fill is in.
    for (int index = static_cast<int>(LevelRules::kStarMarks.size()) - 1; index >= 0; --index) {
        const bool pastMark = fill >= LevelRules::kStarMarks[static_cast<std::size_t>(index)];
        if (!pastMark) continue;
        StartCoroutine(ShowStarAni(index));
        return;
    }
}

engine::Task UIStarSlider::ShowStarAni(int index) {
    const auto i = static_cast<std::size_t>(index);
    // OnFillStep asks again on every step past a mark; the flag, set before the first wait, turns
    // those repeats away.
    if (star[i]->ActiveSelf()) co_return;
    if (index == 2) ManagerAudio::Instance()->PlaySound(SoundName::SliderStarMove);
    engine::Image* picture = star[i]->GetComponent<engine::Image>();
    // The still picture stays hidden while the animation plays its part, and replaces it about 2.1
    // s later.
    picture->SetEnabled(false);
    star[i]->SetActive(true);
    starAni[i]->SetAnimation(0, "animation", false);
    co_await engine::Wait(kAniShowDelay);
    starAni[i]->gameObject->transform.localScale = glm::vec3(1.f);
    co_await engine::Wait(kFlightTime);
    starEffect[i]->SetActive(true);
    ManagerAudio::Instance()->PlaySound(SoundName::SliderStar);
    co_await engine::Wait(kSettleTime);
    picture->SetEnabled(true);
    starAni[i]->gameObject->transform.localScale = glm::vec3(0.f);
}
