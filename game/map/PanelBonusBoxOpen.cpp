/*
 * Runs the opening of a full reward box as a chain of coroutines. OnEnter fills the hidden cards
 * and starts FallAni, which drops the box in and then allows a tap. ButtonOpen uses up that
 * permission and starts OpenBox, which launches one BonusSlotAni per card and finally shows the
 * collect button. The flags canOpenBox and isRevealed guard the two steps that must not run twice,
 * opening and paying. OnClose does the paying, and does nothing if the cards were not all
 * revealed.
 */
#include "game/map/PanelBonusBoxOpen.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/anim/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/DataBonus.h"
#include "game/economy/RewardGrant.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPool.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/fx/SparkAni.h"
#include "game/map/BonusBox.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr float kCardRowY = -150.f;
constexpr float kCardSpacing = 190.f;
constexpr glm::vec3 kCardOutOfBox{0.f, 60.f, 0.f};
// Every reward shows at one size: the pictures of gold and of every tool are drawn to the same frame.
constexpr float kIconSize = 112.f;
// Where the stars burst out of the box: its lid, above the box's centre.
constexpr glm::vec3 kLid{0.f, 90.f, 0.f};

// Kind 1 is gold and the tools follow it, so their numbers shift down by one: kind 2 gives
// "IconTool1", kind 8 gives "IconTool7".
std::string KindIcon(int kind) { return kind == 1 ? "IconGold" : "IconTool" + std::to_string(kind - 1); }
}  // namespace

void PanelBonusBoxOpen::OnEnter() {
    SetBonus();
    StartCoroutine(FallAni());
}

void PanelBonusBoxOpen::SetBonus() {
    isRevealed = false;
    // Kept until OnClose, which grants this value and does not ask again after the box has been
    // taken.
    reward = BonusBox::NextReward(isStarBonus);
    // Row 0 of the box holds the kinds and row 1 the amounts, with one column per card.
    const DataBonus::BonusBox& box = BonusBox::Next(isStarBonus);
    for (std::size_t i = 0; i < 3; ++i) {
        // The panel may open again, so each card goes back to its start: tweens stopped, zero
        // scale, inside the box, front hidden.
        engine::Tweens::Kill(*bonusBG[i]);
        bonusBG[i]->SetActive(true);
        bonusBG[i]->transform.localScale = glm::vec3(0.f);
        bonusBG[i]->transform.localPosition = kCardOutOfBox;
        bonusSlot[i]->SetActive(false);
        rotateLight[i]->transform.localScale = glm::vec3(0.f);
        // BonusSlotAni fades the light to nothing. Without full colour here it would stay
        // invisible the next time.
        rotateLight[i]->GetComponent<engine::Image>()->color = glm::vec4(1.f);
        // Keeps the icon name within gold and tools 1 to 7, so a kind of 0 shows gold. This
        // affects the picture alone, not the reward granted.
        const int kind = std::clamp(box[0][i], 1, 8);
        bonusImage[i]->sprite = KindIcon(kind);
        bonusCountText[i]->text = "+" + std::to_string(box[1][i]);
    }
}

engine::Task PanelBonusBoxOpen::FallAni() {
    // No tap counts until the box has landed, and the collect button stays away until the cards
    // are out.
    canOpenBox = false;
    exitButton->SetActive(false);
    hint->SetActive(false);
    starBonusAni->SetActive(isStarBonus);
    levelBonusAni->SetActive(!isStarBonus);
    targetBonusAni = isStarBonus ? starBonusAni : levelBonusAni;
    engine::Tweens::Kill(*targetBonusAni);
    targetBonusAni->transform.localScale = glm::vec3(0.f);
    co_await engine::Wait(0.5);
    ManagerAudio::Instance()->PlaySound(SoundName::BoxLand);
    engine::Tweens::Scale(*targetBonusAni, glm::vec3(1.f), 0.35f).SetEase(engine::Ease::OutBack);
    // Slightly longer than the 0.35 seconds of growth, so the box is at full size when taps begin
    // to count.
    co_await engine::Wait(0.4);
    canOpenBox = true;
    hint->SetActive(true);
}

void PanelBonusBoxOpen::ButtonOpen() {
    // Ignores taps made before the box lands and repeated taps while it opens. Nothing but the
    // next FallAni sets the flag again.
    if (!canOpenBox) return;
    canOpenBox = false;
    hint->SetActive(false);
    StartCoroutine(OpenBox());
}

// Takes about 5.4 seconds in all: waits of 0.5, 0.2 and 0.2 before the bursts, and 1.5 after each
// of them.
engine::Task PanelBonusBoxOpen::OpenBox() {
    for (int i = 0; i < 3; ++i) {
        ManagerAudio::Instance()->PlaySound(SoundName::BoxOpen);
        engine::Tweens::Kill(*targetBonusAni);
        // A punch stopped half-way leaves the box squashed. Starting from full size keeps the
        // three punches from adding up.
        targetBonusAni->transform.localScale = glm::vec3(1.f);
        engine::Tweens::PunchScale(*targetBonusAni, glm::vec3(0.18f, -0.12f, 0.f), 0.4f, 6);
        co_await engine::Wait(i == 0 ? 0.5 : 0.2);
        // The box's local position is measured in its parent, so the effect is placed on the
        // parent and not on the box, whose scale is being punched.
        ManagerPool::Instance()->ShowEffectOn(EffectType::OpenBoxStar, *targetBonusAni->Parent(),
                                              targetBonusAni->transform.localPosition + kLid, 1.f);
        // Started without being awaited. The first card needs 1.4 seconds to reach its place and
        // the others 1.15, so each has landed before the wait of 1.5 ends.
        StartCoroutine(BonusSlotAni(i));
        co_await engine::Wait(1.5);
    }
    // Set before the collect button appears, so a close that follows finds the reward due.
    isRevealed = true;
    exitButton->SetActive(true);
}

engine::Task PanelBonusBoxOpen::BonusSlotAni(int index) {
    const auto i = static_cast<std::size_t>(index);
    engine::GameObject& card = *bonusBG[i];
    co_await engine::Wait(index == 0 ? 0.5 : 0.25);
    engine::Tweens::Scale(card, glm::vec3(1.2f), 0.3f);
    // The cards rise at x 50, 0 and -50, leaning away from the side they land on, which gives the
    // outer two a wider swing.
    engine::Tweens::MoveLocal(card, glm::vec3(static_cast<float>(1 - index) * 50.f, 230.f, 0.f), 0.3f);
    co_await engine::Wait(0.4);
    // The card turns over: edge on, then its front.
    engine::Tweens::Scale(card, glm::vec3(0.f, 1.2f, 1.f), 0.15f).SetEase(engine::Ease::Linear);
    co_await engine::Wait(0.15);
    // At this moment the card has no width, so the front appears unseen.
    bonusSlot[i]->SetActive(true);
    engine::Tweens::Scale(card, glm::vec3(1.2f), 0.15f).SetEase(engine::Ease::Linear);
    co_await engine::Wait(0.15);
    engine::Tweens::Scale(card, glm::vec3(1.f), 0.2f).SetEase(engine::Ease::InBack);
    // The cards land at x -190, 0 and 190, the same places BuildTemplate gives the lights behind
    // them. Change one and the other must follow.
    engine::Tweens::MoveLocal(card, glm::vec3(kCardSpacing * static_cast<float>(index - 1), kCardRowY, 0.f), 0.2f)
        .SetEase(engine::Ease::InQuad);
    co_await engine::Wait(0.2);
    engine::Tweens::Scale(*rotateLight[i], glm::vec3(1.2f), 0.25f);
    // The light grows for 0.25 seconds, holds until 0.75 and is gone after one second.
    engine::UITweens::Fade(*rotateLight[i]->GetComponent<engine::Image>(), 0.f, 0.25f).SetDelay(0.75f);
    engine::Tweens::PunchScale(card, glm::vec3(0.1f), 0.2f, 10, 1.f).SetEase(engine::Ease::InBack);
    ManagerPool::Instance()->ShowEffectOn(EffectType::BosBonusGetLight, card, glm::vec3(0.f), 1.f);
}

void PanelBonusBoxOpen::OnClose() {
    // Closing before the reveal pays nothing and leaves the box as it was. Clearing the flag first
    // means a second close cannot pay again.
    if (!isRevealed) return;
    isRevealed = false;
    // The box's own progress and its rewards in one write: a game closed here loses nothing and gains nothing.
    const engine::Prefs::Transaction together;
    // The transaction lasts until the function returns, so it covers both calls. Ending its scope
    // earlier would split the write.
    BonusBox::Take(isStarBonus);
    RewardGrant::Grant(reward);
}

namespace {
constexpr glm::vec2 kBodySize{660.f, 900.f};
constexpr glm::vec2 kBoxSize{320.f, 272.f};
constexpr glm::vec2 kCardSize{170.f, 210.f};

}  // namespace

void PanelBonusBoxOpen::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelBonusBoxOpen>();
    PanelFrame frame = PanelFrame::Build(root, *panel, "Reward", kBodySize);
    Language::Attach(*frame.title, "Reward");
    // Only collecting leaves an opened box.
    frame.close->gameObject->SetActive(false);
    engine::GameObject* slot = frame.slot;
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Image* light =
            UiBuild::Image(slot, "Light" + std::to_string(i), "LightRays",
                           {kCardSpacing * (static_cast<float>(i) - 1.f), kCardRowY}, {300.f, 300.f});
        light->raycastTarget = false;
        panel->rotateLight[i] = light->gameObject;
    }
    // Twinkles about the box while it waits for its tap.
    SparkAni::Create(slot, {-200.f, 250.f}, 34.f, SparkAni::kOnLight);
    SparkAni::Create(slot, {205.f, 120.f}, 30.f, SparkAni::kOnLight);
    // Both boxes share one place and one handler, and FallAni shows the one that applies.
    for (const bool star : {true, false}) {
        engine::Button* box =
            UiBuild::Button(slot, star ? "StarBox" : "LevelBox", star ? "BonusBoxStar" : "BonusBoxLevel", {0.f, 150.f},
                            kBoxSize, [panel] { panel->ButtonOpen(); });
        box->GetComponent<engine::Image>()->sliced = false;
        (star ? panel->starBonusAni : panel->levelBonusAni) = box->gameObject;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Image* card = UiBuild::Image(slot, "Card" + std::to_string(i), "BonusItemSlot", {0.f, 0.f}, kCardSize);
        // A card comes out over the box, and must not catch the taps meant for it.
        card->raycastTarget = false;
        panel->bonusBG[i] = card->gameObject;
        // Icon and count hang under one object, so turning the card over takes a single SetActive.
        engine::GameObject* front = UiBuild::Element(card->gameObject, "Front", {0.f, 0.f}, kCardSize);
        panel->bonusSlot[i] = front;
        panel->bonusImage[i] = UiBuild::Image(front, "Icon", "IconGold", {0.f, 22.f}, glm::vec2(kIconSize));
        panel->bonusImage[i]->raycastTarget = false;
        panel->bonusCountText[i] = UiBuild::Text(front, "Count", "", 40, {0.f, -70.f}, {160.f, 50.f});
        panel->bonusCountText[i]->bold = true;
    }
    panel->hint = UiLabel::Label(slot, "Hint", "Tap the box to open it!", 36, {0.f, -120.f}, {560.f, 60.f})->gameObject;
    panel->exitButton = UiLabel::Button(slot, "ButtonCollect", "ButtonGreen", "Collect", {0.f, -350.f}, {300.f, 110.f},
                                        [panel] { panel->ButtonExit(); });
}
