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
#include "game/types/BombType.h"

namespace {
constexpr float kIconScale = 0.8f;
// Seconds of flight per scene unit between the piece and its goal.
constexpr float kFlightTimePerUnit = 0.125f;
constexpr float kFlightTail = 0.1f;
constexpr float kFadeTime = 0.1f;
constexpr float kReturnTail = 0.3f;
constexpr float kLandEffectTime = 1.5f;
constexpr int kCurvePoints = 10;
// The dip below the start that the flight swings through before it climbs to the goal.
constexpr float kDipDepth = 2.f;
constexpr float kDipPull = 0.3f;
constexpr float kIceCreamScale = 2.f;
constexpr float kIceCreamScaleTime = 0.2f;

// A colour gives `first` + colour - 1; any other value the first goal kind.
TargetType ColourKind(TargetType first, int value) {
    if (!IsColour(value)) return TargetType::TargetItem01;
    return static_cast<TargetType>(ToInt(first) + value - 1);
}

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

void UITarget::Init() {
    MatchController::Instance->uITarget = this;
    gridLayoutGroup = GetComponent<engine::GridLayoutGroup>();
    InitTarget();
    ShowTarget();
}

void UITarget::InitTarget() {
    TakeTargetIcons(gameObject, kIconScale);
    ArrangeIcons();
}

void UITarget::ArrangeIcons() {
    if (!gridLayoutGroup) return;
    const std::size_t icons = gameObject->ChildCount();
    const bool twoByTwo = icons == 4;
    const bool tight = icons == 3 || icons >= 5;
    gridLayoutGroup->spacing = {tight ? -30.f : -10.f, -30.f};
    gridLayoutGroup->columns = twoByTwo ? 2 : 3;
}

void UITarget::ShowTarget() { ShowCounts(SortingLayer::Default); }

TargetType UITarget::GetTargetType(ItemType itemType, int value) {
    switch (itemType) {
        case ItemType::ItemNormal: return ColourKind(TargetType::TargetItem01, value);
        case ItemType::ItemBallNormal: return TargetType::TargetBallNormal;
        case ItemType::ItemBallColor: return ColourKind(TargetType::TargetBallColor1, value);
        case ItemType::ItemBoxNormal: return TargetType::TargetItemBoxNormal;
        case ItemType::ItemBoxColor: return ColourKind(TargetType::TargetItemBoxColor1, value);
        case ItemType::ItemBoxIron: return TargetType::TargetItemBoxIron;
        case ItemType::ItemCake: return TargetType::TargetItemCake;
        case ItemType::ItemEgg: return TargetType::TargetItemEggNormal;
        case ItemType::ItemSheep: return TargetType::TargetItemSheep;
        case ItemType::ItemCorn: return TargetType::TargetItemCorn;
        case ItemType::ItemFlower: return TargetType::TargetItemFlower;
        case ItemType::ItemMonster: return TargetType::TargetItemMonster;
        case ItemType::ItemJelly: return TargetType::TargetItemJelly;
        case ItemType::ItemBear: return TargetType::TargetItemBear;
        case ItemType::ItemWatermelon: return TargetType::TargetItemWatermelon;
        case ItemType::ItemSodaBox: return TargetType::TargetItemSodaBox;
        case ItemType::ItemIceCream1X1:
        case ItemType::ItemIceCream2X2: return TargetType::TargetItemIceCream;
        case ItemType::ItemGem: return TargetType::TargetItemGem;
        case ItemType::ItemHoney: return TargetType::TargetItemHoney;
        case ItemType::ItemLight: return TargetType::TargetItemLight;
        case ItemType::SlotBubble: return TargetType::TargetSlotBubble;
        default: return TargetType::TargetItem01;
    }
}

int UITarget::OpenGoal(TargetType kind) const {
    for (std::size_t i = 0; i < targetType.size(); ++i)
        if (targetType[i] == kind && targetValue[i] < targetMaxValue[i]) return static_cast<int>(i);
    return -1;
}

void UITarget::ChangeTargetCount(ItemType itemType, int value, glm::vec3 pos) {
    const int goal = OpenGoal(GetTargetType(itemType, value));
    if (goal < 0) return;
    ++targetValue[static_cast<std::size_t>(goal)];
    FlyIcon(goal, pos);
}

void UITarget::FlyIcon(int goal, glm::vec3 pos) {
    const auto i = static_cast<std::size_t>(goal);
    const TargetType kind = targetType[i];
    if (!targetSlot[i]) return;
    TargetSlot* flying = TakeIcon(kind, gameObject->Parent(), MatchController::Instance->matchMap->scale);
    if (!flying) return;
    flying->ShowTargetCount(targetValue[i], targetMaxValue[i], false);
    flying->SetLayer(SortingLayer::Effect);
    engine::GameObject& icon = *flying->gameObject;
    icon.transform.SetPosition(pos);

    const glm::vec3 start = pos;
    const glm::vec3 end = targetSlot[i]->transform().GetPosition();
    const glm::vec3 dip{(end.x + start.x) * kDipPull, start.y - kDipDepth, 0.f};
    const bool isDeasil = start.x > end.x;
    std::vector<glm::vec3> path = MyTool::GetLerpCurve(start, dip, 0.f, kCurvePoints, isDeasil);
    const std::vector<glm::vec3> climb = MyTool::GetLerpCurve(dip, end, 0.f, kCurvePoints, isDeasil);
    path.insert(path.end(), climb.begin(), climb.end());
    const float duration = kFlightTimePerUnit * glm::distance(start, end);

    ObjectPool<EffectType>& effects = *ManagerPool::Instance()->poolEffect;
    switch (LookOf(kind)) {
        case FlightLook::Shrink: engine::Tweens::Scale(icon, glm::vec3(kIconScale), duration); break;
        case FlightLook::Trail:
            if (engine::GameObject* trail = effects.GetObject(EffectType::MilkTrail)) {
                trail->SetParent(&icon, false);
                trail->transform.localScale = glm::vec3(1.f);
                trail->transform.localPosition = glm::vec3(0.f);
                trail->SetActive(true);
                effects.RecycleObject(EffectType::MilkTrail, trail, duration + kFlightTail);
            }
            break;
        case FlightLook::Swell:
            engine::Tweens::Scale(icon, glm::vec3(kIceCreamScale), kIceCreamScaleTime);
            engine::Tweens::Scale(icon, glm::vec3(kIconScale), kIceCreamScaleTime)
                .SetDelay(std::max(0.f, duration - kIceCreamScaleTime));
            break;
    }

    engine::Weak<UITarget> self(this);
    engine::Tweens::Path(icon, std::move(path), duration + kFlightTail)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, i] {
            UITarget* display = self.Get();
            if (!display || !display->targetSlot[i]) return;
            display->targetSlot[i]->ShowTargetCount(display->targetValue[i], display->targetMaxValue[i], true);
            ManagerAudio::Instance()->PlaySound(SoundName::CollectItem);
            ShowPooledEffect(EffectType::TargetGetEffect, display->targetSlot[i]->transform().GetPosition(),
                             kLandEffectTime);
        });
    engine::UITweens::Fade(*flying->Icon(), 0.f, kFadeTime).SetDelay(duration);
    ManagerPool::Instance()->poolTarget->RecycleObject(kind, &icon, duration + kReturnTail);
}

void UITarget::ChangeTargetCount(ItemType itemType, int value) {
    const int goal = OpenGoal(GetTargetType(itemType, value));
    if (goal < 0) return;
    const auto i = static_cast<std::size_t>(goal);
    ++targetValue[i];
    if (targetSlot[i]) targetSlot[i]->ShowTargetCount(targetValue[i], targetMaxValue[i], true);
    ManagerAudio::Instance()->PlaySound(SoundName::CollectItem);
}

void UITarget::RaiseTarget(TargetType kind) {
    for (std::size_t i = 0; i < targetType.size(); ++i) {
        if (targetType[i] != kind) continue;
        ++targetMaxValue[i];
        if (targetSlot[i]) targetSlot[i]->ShowTargetCount(targetValue[i], targetMaxValue[i], true);
    }
}

bool UITarget::IsTargetComplete() const {
    for (std::size_t i = 0; i < targetValue.size(); ++i)
        if (targetValue[i] < targetMaxValue[i]) return false;
    return true;
}

void UITarget::ShowTip(bool isShow) {
    const int layer = ToInt(isShow ? SortingLayer::Tip : SortingLayer::Default);
    for (engine::Canvas* canvas : gameObject->GetComponentsInChildren<engine::Canvas>(true))
        canvas->sortingLayer = layer;
    // Lifted above the tutorial's mask, the counts stand on the darkened frame: light, they read there.
    for (TargetSlot* slot : gameObject->GetComponentsInChildren<TargetSlot>(true))
        slot->numText->color = isShow ? UiBuild::kTextLight : UiBuild::kTextDark;
}
