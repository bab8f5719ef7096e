/*
 * Keeps a counter's label, bar and pulse in step with the stored bonus count while holding back
 * stars still in flight. Build has to run before Init, which already writes to the parts Build
 * makes. After that a change of the stored count and a landing star both end in ShowChange, which
 * redraws the counter and lets Tip start the pulse. The bar and the pulse work from ShownCount,
 * and isTiping keeps the other animations off the scale while the pulse runs.
 */
#include "game/map/UIBonusCounter.h"

#include "engine/anim/Tweens.h"
#include "engine/anim/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerPool.h"
#include "game/frame/UiBuild.h"
#include "game/map/BonusBox.h"
#include "game/map/PanelBonusBox.h"
#include "game/map/PanelBonusBoxOpen.h"
#include "game/ui/Language.h"

namespace {
constexpr int kAboveMap = 5;
constexpr float kFillTime = 0.3f;
constexpr float kArrivalTime = 0.5f;
}

void UIBonusCounter::Init() {
    ShowCount();
    DataBonus& bonus = ManagerData::Instance()->dataBonus;
    auto& changed = IsStarBonus() ? bonus.OnStarBonusStarCountChange : bonus.OnLevelBonusLevelCountChange;
    changed.Subscribe(this, [this](int value) { ChangeCount(value); });
}

int UIBonusCounter::ShownCount() const { return BonusBox::Count(IsStarBonus()) - awaitedStars; }

float UIBonusCounter::Fill() const {
    // The cast keeps the division from dropping the fraction: with a threshold of 20, a count of 5
    // gives 0.25, and a count of 30 is capped at 1.
    return std::min(static_cast<float>(ShownCount()) / BonusBox::Threshold(IsStarBonus()), 1.f);
}

void UIBonusCounter::ShowLabel() {
    countText->text = CountLabel();
    if (sliderImage) {
        // A fill tween still running would overwrite the amount set here.
        engine::Tweens::Kill(*sliderImage);
        sliderImage->fillAmount = Fill();
    }
}

void UIBonusCounter::ShowCount() {
    // A running pulse is left alone: Tip would not start it again, since isTiping stays true.
    if (!isTiping) {
        engine::Tweens::Kill(*gameObject);
        gameObject->transform.localScale = glm::vec3(1.f);
    }
    ShowLabel();
    Tip();
}

void UIBonusCounter::Squash() {
    if (isTiping) return;
    engine::Tweens::Kill(*gameObject);
    // A squash cut short leaves the scale below 1, and the next one would then swing back to that
    // smaller size.
    gameObject->transform.localScale = glm::vec3(1.f);
    engine::Tweens::Scale(*gameObject, glm::vec3(0.9f), 0.15f).SetLoops(2, engine::LoopType::Yoyo);
}

void UIBonusCounter::ExpectStar() { ++awaitedStars; }

void UIBonusCounter::StarArrived() {
    // Stops at zero, because a negative number would make ShownCount larger than the stored count.
    awaitedStars = std::max(awaitedStars - 1, 0);
    ShowChange();
}

// A value of zero or less is shown at once even while stars are in flight; a positive one then
// waits for StarArrived.
void UIBonusCounter::ChangeCount(int value) {
    // A star counted as its flight starts is shown when it lands.
    if (value > 0 && awaitedStars > 0) return;
    ShowChange();
}

void UIBonusCounter::ShowChange() {
    Squash();
    if (IsStarBonus()) {
        // The star that landed lights the counter up and glints on its box.
        ManagerPool::Instance()->ShowEffectOn(EffectType::StarBonusButtonLight, *gameObject, glm::vec3(0.f), kArrivalTime);
        ManagerPool::Instance()->ShowEffectOn(EffectType::BonusStarGet, *boxIcon, glm::vec3(0.f), kArrivalTime);
    }
    countText->text = CountLabel();
    // The bar runs up to its new length rather than jumping there.
    if (sliderImage) {
        engine::Tweens::Kill(*sliderImage);
        engine::UITweens::Fill(*sliderImage, Fill(), kFillTime);
    }
    Tip();
}

void UIBonusCounter::Tip() {
    // Works from the shown count, so the pulse waits for the landing: with a threshold of 20, 20
    // stored and one in flight make 19.
    if (!isTiping && ShownCount() >= BonusBox::Threshold(IsStarBonus())) {
        isTiping = true;
        engine::Tweens::Kill(*gameObject);
        gameObject->transform.localScale = glm::vec3(1.f);
        engine::Tweens::Scale(*gameObject, glm::vec3(1.1f), 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// EnterBonusPanel undoes both steps, and the mask and the face both lead there.
void UIBonusCounter::ForceTip() {
    tipMask->SetActive(true);
    canvas->sortingLayer = engine::SortingLayers::Tip;
}

void UIBonusCounter::EnterBonusPanel() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    tipMask->SetActive(false);
    canvas->sortingLayer = engine::SortingLayers::Default;
    if (BonusBox::IsReady(IsStarBonus())) {
        // Set before the panel is entered, so that it opens for the right kind of box.
        PanelBonusBoxOpen::isStarBonus = IsStarBonus();
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelBonusBoxOpen);
    } else {
        PanelBonusBox::isStarBonus = IsStarBonus();
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelBonusBox);
    }
}

void UIBonusCounter::Build(bool withBar) {
    canvas = gameObject->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kAboveMap;
    // The tip's mask first, so the counter draws over it; it covers the whole screen and any tap on it
    // goes to the box.
    const glm::vec2 place = glm::vec2(gameObject->transform.localPosition);
    // The mask is a child of the counter, so the negated position brings it back to the parent's
    // origin: a counter at (-240, 470) puts it at (240, -470).
    engine::Button* mask =
        UiBuild::Button(gameObject, "TipMask", "Pixel", -place, {1600.f, 3000.f}, [this] { EnterBonusPanel(); });
    mask->GetComponent<engine::Image>()->sliced = false;
    mask->GetComponent<engine::Image>()->color = {0.f, 0.f, 0.f, 0.6f};
    tipMask = mask->gameObject;
    tipMask->SetActive(false);

    engine::Button* face =
        UiBuild::Button(gameObject, "Face", "CurrencyBar", {14.f, 0.f}, {170.f, 64.f}, [this] { EnterBonusPanel(); });
    // Without the bar sliderImage stays null, which ShowLabel and ShowChange test for.
    if (withBar) {
        sliderImage = UiBuild::Image(face->gameObject, "Fill", "Pixel", {0.f, -22.f}, {130.f, 10.f});
        sliderImage->color = {1.f, 0.82f, 0.2f, 1.f};
        sliderImage->fill = engine::Image::Fill::Horizontal;
        sliderImage->raycastTarget = false;
    }
    // Between the box icon and the face's right edge; "Level box 40" and its translations shrink to fit there.
    countText = UiBuild::Text(face->gameObject, "Count", "", withBar ? 30 : 23, {18.f, withBar ? 6.f : 0.f},
                              {116.f, 44.f}, UiBuild::kTextLight);
    countText->bold = true;
    countText->bestFit = true;
    countText->raycastTarget = false;
    if (!withBar) Language::Attach(*countText, "Level box");
    engine::Image* box = UiBuild::Image(gameObject, "BoxIcon", IsStarBonus() ? "BonusBoxStar" : "BonusBoxLevel",
                                        {-72.f, 4.f}, {84.f, 72.f});
    box->raycastTarget = false;
    boxIcon = box->gameObject;
}
