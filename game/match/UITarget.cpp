/*
 * Shows the level's goals as a grid of icons and flies a copy of an icon from each counted piece
 * to its goal. The rules have already counted when a flight starts; the number on the goal follows
 * only when the icon lands, while a raised goal updates at once. A flying icon is borrowed from
 * the target pool, and its movement, look, fade and return are all timed from one duration based
 * on the distance. ShowLevel needs the controller's map and rules to be in place.
 */
#include "game/match/UITarget.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/anim/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/board/PooledEffect.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPool.h"
#include "game/frame/UiBuild.h"
#include "game/fx/MyTool.h"
#include "game/match/MatchController.h"
#include "game/match/TargetSlot.h"

namespace {
constexpr float kIconScale = 0.8f;
// Seconds of flight per scene unit between the piece and its goal.
constexpr float kFlightTimePerUnit = 0.125f;
constexpr float kFlightTail = 0.1f;
constexpr float kFadeTime = 0.1f;
// Longer than kFlightTail, so the icon goes back to the pool only after its path has ended and the
// landing has been shown.
constexpr float kReturnTail = 0.3f;
constexpr float kLandEffectTime = 1.5f;
constexpr int kCurvePoints = 10;
// The dip below the start that the flight swings through before it climbs to the goal.
constexpr float kDipDepth = 2.f;
constexpr float kDipPull = 0.3f;
constexpr float kIceCreamScale = 2.f;
constexpr float kIceCreamScaleTime = 0.2f;

// How an icon behaves in flight: Shrink scales it to the size of the goal icons, Trail keeps its
// size and adds an effect behind it, Swell enlarges it first and shrinks it before landing.
enum class FlightLook { Shrink, Trail, Swell };

FlightLook LookOf(TargetType kind) {
    switch (kind) {
        case TargetType::TargetItemBear:
        case TargetType::TargetItemCorn:
        case TargetType::TargetItemFlower:
        case TargetType::TargetItemSheep: return FlightLook::Trail;
        case TargetType::TargetItemIceCream: return FlightLook::Swell;
        default: return FlightLook::Shrink;
    }
}
}  // namespace

void UITarget::ShowLevel(MatchController& controller) {
    controller.uITarget = this;
    boardScale_ = controller.matchMap->scale;
    gridLayoutGroup = GetComponent<engine::GridLayoutGroup>();
    TakeTargetIcons(*controller.rules, gameObject, kIconScale);
    // Has to follow TakeTargetIcons, since the layout depends on how many icons are now children
    // of this object.
    ArrangeIcons();
    ShowTarget();
    controller.rules->OnGoalCounted.Subscribe(this, [this](int goal, glm::vec3 from) { FlyIcon(goal, from); });
    controller.rules->OnGoalRaised.Subscribe(this,
                                             [this](int goal) { ShowCount(static_cast<std::size_t>(goal), true); });
}

// Four icons form a 2 x 2 block; other counts use rows of three. Three icons, or five and more,
// move closer together horizontally (-30 instead of -10). Without a grid component nothing is
// arranged.
void UITarget::ArrangeIcons() {
    if (!gridLayoutGroup) return;
    const std::size_t icons = gameObject->ChildCount();
    const bool twoByTwo = icons == 4;
    const bool tight = icons == 3 || icons >= 5;
    gridLayoutGroup->spacing = {tight ? -30.f : -10.f, -30.f};
    gridLayoutGroup->columns = twoByTwo ? 2 : 3;
}

void UITarget::ShowTarget() { ShowCounts(SortingLayer::Default); }

void UITarget::FlyIcon(int goal, glm::vec3 pos) {
    const auto i = static_cast<std::size_t>(goal);
    const LevelRules::Goal& counted = rules->Goals()[i];
    const TargetType kind = counted.kind;
    if (!targetSlot[i]) return;
    // The copy goes under this display's parent, so the grid neither places it nor counts it as a
    // goal.
    TargetSlot* flying = TakeIcon(kind, gameObject->Parent(), boardScale_);
    if (!flying) return;
    // Passing false hides both number and tick: only the picture flies.
    flying->ShowTargetCount(counted.done, counted.target, false);
    flying->SetLayer(SortingLayer::Effect);
    engine::GameObject& icon = *flying->gameObject;
    icon.transform.SetPosition(pos);

    const glm::vec3 start = pos;
    const glm::vec3 end = targetSlot[i]->transform().GetPosition();
    // The turning point between the two halves of the path. From (2, 3) to (-4, 9) it is x = (-4 +
    // 2) * 0.3 = -0.6 and y = 3 - 2 = 1.
    const glm::vec3 dip{(end.x + start.x) * kDipPull, start.y - kDipDepth, 0.f};
    const bool isDeasil = start.x > end.x;
    std::vector<glm::vec3> path = MyTool::GetLerpCurve(start, dip, 0.f, kCurvePoints, isDeasil);
    const std::vector<glm::vec3> climb = MyTool::GetLerpCurve(dip, end, 0.f, kCurvePoints, isDeasil);
    path.insert(path.end(), climb.begin(), climb.end());
    // 8 units take 1 s. The path then runs for 1.1 s, the fade fills its last 0.1 s, and the icon
    // returns to the pool after 1.3 s.
    const float duration = kFlightTimePerUnit * glm::distance(start, end);

    ObjectPool<EffectType>& effects = *ManagerPool::Instance()->poolEffect;
    switch (LookOf(kind)) {
        case FlightLook::Shrink: engine::Tweens::Scale(icon, glm::vec3(kIconScale), duration).Decorative(); break;
        case FlightLook::Trail:
            if (engine::GameObject* trail = effects.GetObject(EffectType::MilkTrail)) {
                trail->SetParent(&icon, false);
                trail->transform.localScale = glm::vec3(1.f);
                trail->transform.localPosition = glm::vec3(0.f);
                trail->SetActive(true);
                // The return is booked now with a delay that matches the end of the path, so the
                // trail stays for the whole flight.
                effects.RecycleObject(EffectType::MilkTrail, trail, duration + kFlightTail);
            }
            break;
        case FlightLook::Swell:
            engine::Tweens::Scale(icon, glm::vec3(kIceCreamScale), kIceCreamScaleTime).Decorative();
            // Starts late enough to finish at `duration`: for a flight of 1 s, after 0.8 s. A
            // flight shorter than 0.2 s gets no delay rather than a negative one.
            engine::Tweens::Scale(icon, glm::vec3(kIconScale), kIceCreamScaleTime)
                .SetDelay(std::max(0.f, duration - kIceCreamScaleTime))
                .Decorative();
            break;
    }

    // The display can be gone before the icon lands, so the callback holds a weak handle and
    // checks it first.
    engine::Weak<UITarget> self(this);
    engine::Tweens::Path(icon, std::move(path), duration + kFlightTail)
        .SetEase(engine::Ease::Linear)
        .Decorative()
        .OnComplete([self, i] {
            UITarget* display = self.Get();
            if (!display || !display->targetSlot[i]) return;
            // Reads the rules at landing time, so with two icons on their way the first to land
            // can already show both pieces.
            display->ShowCount(i, true);
            ManagerAudio::Instance()->PlaySound(SoundName::CollectItem);
            ShowPooledEffect(EffectType::TargetGetEffect, display->targetSlot[i]->transform().GetPosition(),
                             kLandEffectTime);
        });
    engine::UITweens::Fade(*flying->Icon(), 0.f, kFadeTime).SetDelay(duration).Decorative();
    ManagerPool::Instance()->poolTarget->RecycleObject(kind, &icon, duration + kReturnTail);
}

void UITarget::ShowTip(bool isShow) {
    const int layer = ToInt(isShow ? SortingLayer::Tip : SortingLayer::Default);
    for (engine::Canvas* canvas : gameObject->GetComponentsInChildren<engine::Canvas>(true))
        canvas->sortingLayer = layer;
    // Lifted above the tutorial's mask, the counts stand on the darkened frame: light, they read there.
    for (TargetSlot* slot : gameObject->GetComponentsInChildren<TargetSlot>(true))
        slot->numText->color = isShow ? UiBuild::kTextLight : UiBuild::kTextDark;
}
