/*
 * Shows the days of the bonus cycle and pays today's reward once. On entering, ShowBonus draws the
 * stored state, and after a short delay CollectBonus starts the Collect coroutine if today is
 * still open. Collect plays the stamp first and stores the stamp and the reward afterwards. The
 * close button stays disabled from the opening until the animation is over, unless today was
 * collected before. Days count from 1, while the arrays and the bonus table count from 0.
 */
#include "game/economy/PanelDaily.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/economy/RewardGrant.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"

namespace {
constexpr const char* kTitle = "Daily Bonus";
constexpr glm::vec2 kBodySize{640.f, 760.f};
constexpr glm::vec2 kSlotSize{176.f, 200.f};
constexpr float kSlotGap = 14.f;
constexpr float kNotReachedAlpha = 0.5f;
constexpr glm::vec4 kReachedColor{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kNotReachedColor{0.8f, 0.8f, 0.8f, 1.f};

// The picture of day `day`'s reward: its tool, or none for a day that gives nothing.
std::string RewardSprite(int day) {
    // Looks only at the tool entries and takes the first that is above zero.
    const RewardVector& reward = DataDaily::bonus[day - 1];
    for (int tool = 1; tool <= 7; ++tool)
        if (reward[RewardIndex::FirstTool + tool - 1] > 0) return "IconTool" + std::to_string(tool);
    return "";
}
// Adds up all entries of the day's vector, so a day that gives three of one tool counts 3.
int RewardCount(int day) {
    int count = 0;
    for (int value : DataDaily::bonus[day - 1]) count += value;
    return count;
}
}  // namespace

void PanelDaily::OnEnter() {
    ShowBonus();
    // The weak reference covers a panel destroyed during the delay: the callback then finds
    // nothing and does nothing.
    Invoke(
        [self = engine::Weak<PanelDaily>(this)] {
            if (PanelDaily* panel = self.Get()) panel->CollectBonus();
        },
        kCollectDelay);
}

void PanelDaily::ShowBonus() {
    DataDaily& daily = ManagerData::Instance()->dataDaily;
    const int day = daily.GetDailyDay();
    // Locked while today's bonus is open, so the panel cannot be closed by this button before
    // Collect has run; Collect unlocks it.
    exitButton->interactable = daily.GetBonusCollected(day);
    for (int i = 0; i < DataDaily::cycleDays; ++i) {
        // On day 4, slots 0 to 3 are bright and slots 0 to 2 carry a stamp; slot 3 gets its own
        // only once day 4 is stored as collected.
        const bool reached = i < day;
        slotImage[i]->color = reached ? kReachedColor : kNotReachedColor;
        bonusImage[i]->SetAlpha(reached ? 1.f : kNotReachedAlpha);
        // Today's stamp shows once it is pressed in.
        const bool stamped = i < day - 1 || daily.GetBonusCollected(i + 1);
        bonusMark[i]->SetActive(stamped);
        bonusMark[i]->transform.localScale = glm::vec3(1.f);
    }
}

void PanelDaily::CollectBonus() {
    DataDaily& daily = ManagerData::Instance()->dataDaily;
    const int day = daily.GetDailyDay();
    // Opening the panel again on a collected day ends here, with no second animation or reward.
    if (daily.GetBonusCollected(day)) return;
    StartCoroutine(Collect(day));
}

engine::Task PanelDaily::Collect(int day) {
    engine::GameObject& stamp = *bonusMark[day - 1];
    stamp.SetActive(true);
    // The stamp falls from three times its size to normal in half a second, then shakes for
    // another half. `day` is fixed at the start, so both waits leave the same slot and reward in
    // use.
    stamp.transform.localScale = glm::vec3(3.f);
    engine::Tweens::Scale(stamp, glm::vec3(1.f), kStampTime).SetEase(engine::Ease::InQuad);
    co_await engine::Wait(kStampTime);
    engine::Tweens::PunchScale(stamp, glm::vec3(0.1f), kStampTime, 10, 1.f);
    co_await engine::Wait(kStampTime);
    // Unlocked before the check below, so that the early return also leaves a panel that can be
    // closed.
    exitButton->interactable = true;
    DataDaily& daily = ManagerData::Instance()->dataDaily;
    // The stamp and the reward are one write: a game killed between them loses neither.
    engine::Prefs::Transaction stampAndReward;
    // Asked again because a second has passed since CollectBonus checked. No wait follows the
    // opening of the transaction, so it is never held across frames.
    if (daily.GetBonusCollected(day)) co_return;
    daily.SetBonusCollected(day, true);
    if (RewardCount(day) > 0) RewardGrant::Grant(DataDaily::bonus[day - 1]);
}

void PanelDaily::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelDaily>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    panel->exitButton = frame.close;
    for (int i = 0; i < DataDaily::cycleDays; ++i) {
        const int day = i + 1;
        // Three columns 176 + 14 = 190 apart, and rows 200 + 14 = 214 apart going down. Day 6 has
        // i = 5, which is column 2 and row 1, so it lands at x = 190, y = 200 - 214 = -14.
        const glm::vec2 at{static_cast<float>(i % 3 - 1) * (kSlotSize.x + kSlotGap),
                           200.f - static_cast<float>(i / 3) * (kSlotSize.y + kSlotGap)};
        engine::Image* slot = UiBuild::Image(frame.slot, "Day" + std::to_string(day), "BonusItemSlot", at, kSlotSize);
        panel->slotImage[i] = slot;
        engine::Text* number =
            UiBuild::Text(slot->gameObject, "Number", std::to_string(day), 34, {0.f, 70.f}, {140.f, 44.f});
        number->bold = true;
        panel->bonusImage[i] = UiBuild::Image(slot->gameObject, "Reward", RewardSprite(day), {0.f, -4.f}, {96.f, 96.f});
        // Fixed when the template is built, since the bonus table is the same for every player; a
        // single item goes without a count.
        if (RewardCount(day) > 1)
            UiBuild::Text(slot->gameObject, "Count", "x" + std::to_string(RewardCount(day)), 30, {44.f, -66.f},
                          {80.f, 40.f})
                ->bold = true;
        panel->bonusMark[i] =
            UiBuild::Image(slot->gameObject, "Stamp", "Star", {30.f, -40.f}, {80.f, 80.f})->gameObject;
        panel->bonusMark[i]->SetActive(false);
    }
}
