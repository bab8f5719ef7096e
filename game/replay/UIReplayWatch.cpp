#include "game/replay/UIReplayWatch.h"

#include <string>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/UiBuild.h"
#include "game/types/SortingLayer.h"
#include "game/ui/ReadingOrder.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr glm::vec2 kHandSize{128.f, 128.f};
// The fingertip sits near the top-left of the hand's picture: the hand turns and presses about it.
constexpr glm::vec2 kFingertip{0.227f, 0.773f};
// How much smaller and darker the hand is pressed fully down.
constexpr float kPressShrink = 0.15f;
constexpr float kPressShade = 0.18f;
// The golden ring the fingertip presses into the glass, so the hand that plays reads apart from a
// tutorial's pointing hand.
constexpr glm::vec2 kRingSize{110.f, 110.f};
constexpr glm::vec4 kRingColour{1.f, 0.84f, 0.32f, 0.85f};
constexpr glm::vec2 kBadgeSize{300.f, 64.f};
// Top left, in the strip of sky the level's header leaves free.
constexpr glm::vec2 kBadgePlace{-200.f, 596.f};
constexpr int kBadgeFontSize = 30;
// Room between the badge's rounded ends and its texts.
constexpr float kBadgeInset = 26.f;
}  // namespace

void UIReplayWatch::ShowHand(const ReplayHandPath::Pose& pose) {
    hand->SetActive(pose.shown);
    ring->gameObject->SetActive(pose.shown && pose.press > 0.f);
    if (!pose.shown) return;
    ring->transform().SetPosition(pose.place);
    ring->transform().localScale = glm::vec3(0.4f + 0.6f * pose.press);
    ring->color = kRingColour;
    ring->color.a *= pose.press;
    hand->transform.SetPosition(pose.place);
    hand->transform.localScale = glm::vec3(1.f - kPressShrink * pose.press);
    const float shade = 1.f - kPressShade * pose.press;
    finger->color = {shade, shade, shade, 1.f};
}

void UIReplayWatch::ShowSpeed(bool paused, int speed) {
    pausedText->SetActive(paused);
    speedText->gameObject->SetActive(!paused);
    speedText->text = std::to_string(speed) + "\u00d7";
}

UIReplayWatch* UIReplayWatch::Create() {
    engine::GameObject* root = engine::Resources::Instantiate(kPrefabPath);
    return root ? root->GetComponent<UIReplayWatch>() : nullptr;
}

void UIReplayWatch::BuildTemplate(engine::GameObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    // Above the panels and their masks: the result panel stays open under it at the end.
    canvas->sortingLayer = ToInt(SortingLayer::LoadScene);
    auto* watch = root.AddComponent<UIReplayWatch>();

    engine::Image* badge = UiBuild::Image(&root, "Badge", "ButtonBlue", kBadgePlace, kBadgeSize);
    badge->sliced = true;
    badge->raycastTarget = false;
    // The title and the state, each centred in its half and shrunk to fit it.
    const glm::vec2 half{kBadgeSize.x * 0.5f - kBadgeInset, kBadgeSize.y - 12.f};
    const glm::vec2 left{-half.x * 0.5f, 2.f};
    const glm::vec2 right{half.x * 0.5f, 2.f};
    UiLabel::Label(badge->gameObject, "Title", "Replay", kBadgeFontSize, left, half, UiBuild::kTextLight);
    watch->pausedText =
        UiLabel::Label(badge->gameObject, "Paused", "Paused", kBadgeFontSize, right, half, UiBuild::kTextLight)
            ->gameObject;
    watch->speedText =
        UiBuild::Text(badge->gameObject, "Speed", "1\u00d7", kBadgeFontSize, right, half, UiBuild::kTextLight);
    watch->speedText->bold = true;
    for (std::size_t i = 0; i < badge->gameObject->ChildCount(); ++i)
        ReadingOrder::Attach(*badge->gameObject->Child(i));

    watch->ring = UiBuild::Image(&root, "Ring", "Ring", {0.f, 0.f}, kRingSize);
    watch->ring->raycastTarget = false;
    watch->hand = UiBuild::Element(&root, "Hand", {0.f, 0.f}, kHandSize);
    watch->hand->GetComponent<engine::RectTransform>()->pivot = kFingertip;
    watch->finger = UiBuild::Image(watch->hand, "Finger", "HintFinger", {0.f, 0.f}, kHandSize);
    watch->finger->raycastTarget = false;
    watch->ShowSpeed(false, 1);
    watch->ShowHand({});
}
