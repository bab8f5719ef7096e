/*
 * Builds a prize wheel and runs it through one paid turn after another. The wheel idles until
 * ButtonStop, which draws the segment into bonusIndex before the turn starts, so the animation
 * only shows a result already decided. When the tween ends PayPrize charges and grants, and
 * kResultTime later Spin brings the idle state back; both buttons stay off from an accepted press
 * until then. BuildTemplate, ButtonStop and SegmentUnderPointer share one angle rule: segment k
 * sits at 45 × k degrees, so the wheel rests at -45 × k.
 */
#include "game/economy/PanelSpin.h"

#include <cmath>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr const char* kTitle = "Lucky Spin";
constexpr const char* kSpin = "Spin";
constexpr glm::vec2 kBodySize{640.f, 900.f};
constexpr float kWheelSize = 520.f;
constexpr float kIconRadius = 175.f;
constexpr float kIdleTurnTime = 1.f;
constexpr float kFullTurns = 5.f;

// The index is not checked, so it must be 0 to 7. Segment 0 holds tool 3 and gives "IconTool3";
// segment 1 holds 0 and gives the moves badge.
std::string SegmentSprite(int segment) {
    const int tool = PanelSpin::segmentTool[static_cast<std::size_t>(segment)];
    return tool ? "IconTool" + std::to_string(tool) : "MovesBadge";
}

// The "+5" a moves segment wears on the wheel and on its result.
engine::GameObject* MovesCount(engine::GameObject* badge, int fontSize, glm::vec2 size) {
    engine::Text* count = UiBuild::Text(badge, "Count", "+" + std::to_string(PanelSpin::kMoves), fontSize, {0.f, 0.f},
                                        size, UiBuild::kTextLight);
    count->bold = true;
    return count->gameObject;
}
}  // namespace

void PanelSpin::OnEnter() {
    bonusLight->SetActive(false);
    bonusMask->SetActive(false);
    SetButtons(true);
    IdleTurn();
}

// A loop covers exactly one turn from the present angle, at even speed, so its restart does not
// show. It repeats without end: ButtonStop has to kill it before it moves the wheel itself.
void PanelSpin::IdleTurn() {
    engine::GameObject* wheel = table;
    const float from = wheel->transform.localEulerAngles.z;
    engine::Tweens::Float(*wheel, from, from - 360.f, kIdleTurnTime,
                          [wheel](float angle) { wheel->transform.localEulerAngles.z = angle; })
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
}

void PanelSpin::SetButtons(bool interactive) {
    buttonExit->interactable = interactive;
    buttonSpin->interactable = interactive;
}

// Handed out by reference so that the level's side can assign it. It is empty until then, which is
// why PayPrize tests it before calling.
std::function<bool(int)>& PanelSpin::MovesHandler() {
    static std::function<bool(int)> handler;
    return handler;
}

int PanelSpin::DrawSegment() { return engine::Random::Range(0, kSegments); }

// Rounds to the nearest segment, then folds any number of turns into 0 to 7. At -1935 degrees that
// is 43 steps, so 3; at 90 degrees it is -2, which % leaves negative and the added kSegments turns
// into 6.
int PanelSpin::SegmentUnderPointer() const {
    const int steps = static_cast<int>(std::lround(-table->transform.localEulerAngles.z / kSegmentAngle));
    return ((steps % kSegments) + kSegments) % kSegments;
}

void PanelSpin::ButtonStop() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // The console calls this directly, so a press during a turn has to be refused here too.
    if (!buttonSpin->interactable) return;
    if (!CurrencyDisplay::HasGoldOrOpensShop(DataGold::addSpinPrice)) return;
    // Ends the idle loop, which would otherwise go on writing the same angle as the turn.
    engine::Tweens::Kill(*table);
    bonusIndex = DrawSegment();
    bonusLight->SetActive(false);
    SetButtons(false);
    // Five full turns beyond the rest at 0, ending with the drawn segment under the pointer.
    engine::GameObject* wheel = table;
    // For segment 3 the rest is -135 and the tween ends at -1935; the completion then writes -135,
    // the same position without the extra turns.
    const float rest = -kSegmentAngle * static_cast<float>(bonusIndex);
    engine::Tweens::Float(*wheel, wheel->transform.localEulerAngles.z, rest - 360.f * kFullTurns, kTurnTime,
                          [wheel](float angle) { wheel->transform.localEulerAngles.z = angle; })
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self = engine::Weak<PanelSpin>(this), rest] {
            PanelSpin* panel = self.Get();
            if (!panel) return;
            panel->table->transform.localEulerAngles.z = rest;
            panel->bonusLight->SetActive(true);
            panel->PayPrize();
        });
}

void PanelSpin::PayPrize() {
    DataGold& gold = ManagerData::Instance()->dataGold;
    {
        // The price and the reward are one write: a game killed mid-turn has paid nothing.
        engine::Prefs::Transaction priceAndReward;
        const int tool = segmentTool[static_cast<std::size_t>(bonusIndex)];
        // The gold was checked at the press, kTurnTime earlier, and may have changed since.
        if (gold.GetGoldValue() < DataGold::addSpinPrice) {
            engine::Log::Error("spin: the gold went below the price during the turn; nothing taken or given");
        } else if (tool) {
            // The result over the wheel shows the tool: it is given here, with no panel of its own.
            gold.ChangeGoldValue(-DataGold::addSpinPrice);
            ManagerData::Instance()->dataTool.ChangeToolValue(tool, 1);
        } else if (MovesHandler() && MovesHandler()(kMoves)) {
            // The handler gives the moves and reports back in the same call, so the price is taken
            // only once they are given.
            gold.ChangeGoldValue(-DataGold::addSpinPrice);
        } else {
            engine::Log::Error("spin: moves drawn outside a level; nothing taken or given");
        }
    }
    bonusImage->sprite = bonusSprite[static_cast<std::size_t>(bonusIndex)];
    bonusMoves->SetActive(segmentTool[static_cast<std::size_t>(bonusIndex)] == 0);
    bonusMask->SetActive(true);
    Invoke(
        [self = engine::Weak<PanelSpin>(this)] {
            if (PanelSpin* panel = self.Get()) panel->Spin();
        },
        kResultTime);
}

void PanelSpin::Spin() {
    bonusMask->SetActive(false);
    SetButtons(true);
    bonusLight->SetActive(false);
    IdleTurn();
}

void PanelSpin::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelSpin>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    panel->buttonExit = frame.close;
    engine::GameObject* slot = frame.slot;
    constexpr glm::vec2 wheelAt{0.f, 90.f};
    engine::Image* wheel = UiBuild::Image(slot, "Table", "SpinWheel", wheelAt, {kWheelSize, kWheelSize});
    wheel->raycastTarget = false;
    panel->table = wheel->gameObject;
    for (int k = 0; k < PanelSpin::kSegments; ++k) {
        // Segment k sits 45 × k degrees round from the top, so that turning the wheel by -45 × k brings it up.
        const float angle = glm::radians(PanelSpin::kSegmentAngle * static_cast<float>(k));
        // The minus before the sine runs the segments counter-clockwise: segment 2, at 90 degrees,
        // lies at (-175, 0) and a turn of -90 lifts it to the top.
        engine::Image* icon =
            UiBuild::Image(panel->table, "Segment" + std::to_string(k), SegmentSprite(k),
                           {-kIconRadius * std::sin(angle), kIconRadius * std::cos(angle)}, {96.f, 96.f});
        icon->raycastTarget = false;
        // Tilted as far as it is moved round, so the icon stands upright once its segment is at
        // the top.
        icon->gameObject->transform.localEulerAngles.z = PanelSpin::kSegmentAngle * static_cast<float>(k);
        if (!PanelSpin::segmentTool[static_cast<std::size_t>(k)]) MovesCount(icon->gameObject, 40, {90.f, 60.f});
        panel->bonusSprite[static_cast<std::size_t>(k)] = SegmentSprite(k);
    }
    // Hung from the slot, not the wheel, so it does not turn. Its centre is 130 above the hub and
    // its height 260, which covers the top from hub to rim.
    engine::Image* light = UiBuild::Image(slot, "BonusLight", "SpinLight", wheelAt + glm::vec2{0.f, kWheelSize / 4.f},
                                          {kWheelSize * 0.45f, kWheelSize / 2.f});
    light->raycastTarget = false;
    panel->bonusLight = light->gameObject;
    UiBuild::Image(slot, "Pointer", "SpinPointer", wheelAt + glm::vec2{0.f, kWheelSize / 2.f + 10.f}, {70.f, 90.f})
        ->raycastTarget = false;
    engine::Weak<PanelSpin> owner(panel);
    panel->buttonSpin = UiBuild::Button(slot, "ButtonSpin", "ButtonGreen", {0.f, -300.f}, {320.f, 110.f}, [owner] {
        if (PanelSpin* p = owner.Get()) p->ButtonStop();
    });
    UiLabel::Label(panel->buttonSpin->gameObject, "Label", kSpin, 40, {-50.f, 2.f}, {170.f, 70.f}, UiBuild::kTextLight);
    UiBuild::Image(panel->buttonSpin->gameObject, "Gold", "IconGold", {60.f, 0.f}, {54.f, 54.f})->raycastTarget = false;
    engine::Text* price = UiBuild::Text(panel->buttonSpin->gameObject, "Price", std::to_string(DataGold::addSpinPrice),
                                        40, {118.f, 2.f}, {80.f, 70.f}, UiBuild::kTextLight);
    price->bold = true;
    engine::Image* mask = UiBuild::Image(slot, "BonusMask", "BonusItemSlot", wheelAt, {240.f, 280.f});
    panel->bonusMask = mask->gameObject;
    panel->bonusImage = UiBuild::Image(panel->bonusMask, "BonusImage", SegmentSprite(0), {0.f, 10.f}, {160.f, 160.f});
    panel->bonusImage->raycastTarget = false;
    panel->bonusMoves = MovesCount(panel->bonusImage->gameObject, 64, {150.f, 90.f});
    panel->bonusMask->SetActive(false);
}
