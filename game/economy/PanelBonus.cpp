/*
 * Shows rewards one at a time and settles each as its panel closes. Open and ShowGranted both pass
 * through Show, which either fills the static `bonus` and enters the panel or puts the grant in a
 * queue. Closing credits the vector unless that was done before, flies the coins and calls for the
 * next grant in the queue. The queue and the showing flag are static, so they outlive the panel
 * object and are reset when it is destroyed.
 */
#include "game/economy/PanelBonus.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/data/RewardCredit.h"
#include "game/economy/RewardStrip.h"
#include "game/economy/UIGold.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/fx/SequenceAni.h"
#include "game/fx/SparkAni.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
// The panel's labels.
constexpr const char* kTitle = "Reward";
constexpr const char* kCollect = "Collect";
constexpr const char* kHeadline = "You got";

constexpr glm::vec2 kBodySize{620.f, 720.f};
constexpr glm::vec2 kItemSize{126.f, 150.f};
constexpr glm::vec2 kItemSpacing{12.f, 16.f};
// Four cards and their gaps take 4 * 126 + 3 * 12 = 540 of the 560 the grid is given.
constexpr int kColumns = 4;
// The room between the headline and the Collect button.
constexpr float kItemsHeight = 340.f;
}  // namespace

void PanelBonus::Open(const RewardVector& reward) { Show({reward, false}); }

void PanelBonus::ShowGranted(const RewardVector& reward, int storedGold) {
    // Done at once, even if the panel has to wait its turn, because the store holds the gold
    // already and the display would otherwise show it early.
    if (UIGold* goldDisplay = GoldDisplay()) goldDisplay->HoldBack(storedGold);
    Show({reward, true});
}

void PanelBonus::Show(const Grant& grant) {
    if (showing_) {
        waiting_.push_back(grant);
        return;
    }
    showing_ = true;
    // Both statics must be set before the panel is entered: OnEnter reads `bonus` and OnClose
    // reads the flag.
    bonus = grant.reward;
    bonusCredited = grant.credited;
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelBonus);
}

void PanelBonus::ShowNext() {
    // It runs a frame after the close that asked for it, and another reward may have been shown
    // meanwhile. The queue then stays as it is until that one closes.
    if (showing_ || waiting_.empty()) return;
    const Grant next = waiting_.front();
    waiting_.pop_front();
    Show(next);
}

UIGold* PanelBonus::GoldDisplay() {
    UIGold* goldDisplay = UIGold::instance.Get();
    return goldDisplay && goldDisplay->IsActiveAndEnabled() ? goldDisplay : nullptr;
}

void PanelBonus::OnEnter() {
    ManagerAudio::Instance()->PlaySound(SoundName::BonusGet);
    ShowBonus();
}

void PanelBonus::ShowBonus() {
    int shown = 0;
    for (std::size_t i = 0; i < bonus.size(); ++i) {
        // Entries are matched to cards by index, and a zero entry leaves no gap since its card is
        // switched off.
        bonusSlot[i]->SetActive(bonus[i] > 0);
        bonusCountText[i]->text = "x" + std::to_string(bonus[i]);
        shown += bonus[i] > 0;
    }
    LayOut(shown);
}

void PanelBonus::LayOut(int shown) {
    if (!bonusItems) return;
    // Rounds up to whole rows: 9 entries make (9 + 3) / 4 = 3 rows, 3 * 150 + 2 * 16 = 482 high,
    // so the grid shrinks to 340 / 482, about 0.71. Two rows are 316 high and keep full size. With
    // no entry the height is 0, and the lower bound of 1 avoids a division by zero.
    const int rows = (shown + kColumns - 1) / kColumns;
    const float height = rows * kItemSize.y + std::max(0, rows - 1) * kItemSpacing.y;
    bonusItems->transform.localScale = glm::vec3(std::min(1.f, kItemsHeight / std::max(height, 1.f)));
}

void PanelBonus::OnClose() {
    const glm::vec3 from = panelSlot->transform.GetPosition();
    UIGold* goldDisplay = GoldDisplay();
    if (!bonusCredited) {
        // Credit answers what the store really took, and that is the amount to hold back: at the
        // gold cap it is less than the reward's gold.
        const int storedGold = RewardCredit::Credit(bonus);
        if (goldDisplay) goldDisplay->HoldBack(storedGold);
    }
    if (goldDisplay) goldDisplay->FlyGold(bonus[RewardIndex::Gold], from);
    bonusCredited = false;
    // Must be cleared before ShowNext runs, which does nothing while a reward counts as shown.
    showing_ = false;
    // The panel is switched off right after this; the next reward opens it again a frame later.
    if (!waiting_.empty()) Invoke(&PanelBonus::ShowNext, 0.f);
}

void PanelBonus::OnDestroy() {
    // Left with its scene: what waits to be shown is credited now, so that nothing is lost.
    showing_ = false;
    for (const Grant& grant : waiting_)
        if (!grant.credited) RewardCredit::Credit(grant.reward);
    // The queue is static, so grants left in it would be shown by the next scene's panel, and the
    // uncredited ones paid a second time.
    waiting_.clear();
}

void PanelBonus::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelBonus>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    UiLabel::Label(frame.slot, "Headline", kHeadline, 40, {0.f, 230.f}, {480.f, 60.f});

    engine::GameObject* items = UiBuild::Element(frame.slot, "Items", {0.f, 10.f}, {560.f, kItemsHeight});
    panel->bonusItems = items;
    auto* grid = items->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kItemSize;
    grid->spacing = kItemSpacing;
    grid->columns = kColumns;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    // The icons stand in the order of the reward vector, so card i belongs to entry i. The text
    // stays empty until ShowBonus fills it.
    for (std::size_t i = 0; i < RewardStrip::kIcons.size(); ++i) {
        engine::Image* card =
            UiBuild::Image(items, "Bonus" + std::to_string(i), "BonusItemSlot", {0.f, 0.f}, kItemSize);
        UiBuild::Image(card->gameObject, "Icon", RewardStrip::kIcons[i], {0.f, 14.f}, {96.f, 96.f})->raycastTarget =
            false;
        engine::Text* count = UiBuild::Text(card->gameObject, "Count", "", 34, {0.f, -50.f}, {120.f, 44.f});
        count->bold = true;
        panel->bonusSlot[i] = card->gameObject;
        panel->bonusCountText[i] = count;
    }

    // Twinkles about the rewards and a glint by the headline.
    SparkAni::Create(frame.slot, {-250.f, 150.f}, 32.f, SparkAni::kOnLight);
    SparkAni::Create(frame.slot, {255.f, -100.f}, 28.f, SparkAni::kOnLight);
    SparkAni::Create(frame.slot, {215.f, 200.f}, 24.f, SparkAni::kOnLight);
    SequenceAni::CreateGlint(frame.slot, {-215.f, 250.f}, 80.f, 2.2f, SparkAni::kOnLight);
    engine::Button* collect = UiBuild::Button(frame.slot, "ButtonCollect", "ButtonGreen", {0.f, -250.f}, {300.f, 110.f},
                                              [panel] { panel->ButtonExit(); });
    UiLabel::Label(collect->gameObject, "Label", kCollect, 48, {0.f, 4.f}, {260.f, 90.f}, UiBuild::kTextLight);
}
