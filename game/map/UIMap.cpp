/*
 * Lays a repeating road of level buttons along a tall scrolled content, moves three reused slices
 * to the cycles in view, and plays the sequence that greets the player on arrival. Init finds the
 * highest opened level and ends in MoveMapToLevel, which reads the scene request, picks the scroll
 * position and starts the coroutines. Input is blocked at the start of that sequence, so each way
 * through it has to enable input again. returnScroll carries the scroll position from OpenLevel to
 * the next visit.
 */
#include "game/map/UIMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/ManagerData.h"
#include "game/economy/UIIconPiggyBank.h"
#include "game/economy/UIMagicWandGiftIcon.h"
#include "game/economy/UIMonsterGift.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerPool.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/map/BonusBox.h"
#include "game/map/LevelButton.h"
#include "game/map/MapKeys.h"
#include "game/map/MapPath.h"
#include "game/map/MapSlice.h"
#include "game/map/UIIconFarm.h"
#include "game/map/UILevelBonus.h"
#include "game/map/UIMoreGame.h"
#include "game/map/UIStarBonus.h"
#include "game/platform/ManagerPromotion.h"
#include "game/ui/FlyVideo.h"
#include "game/ui/UIVideo.h"

namespace {
// Held weakly, so Current gives null once the map is destroyed.
engine::Weak<UIMap> current;

constexpr glm::vec2 kAvatarSize{96.f, 120.f};
constexpr float kAvatarAbove = 95.f;
// The frontier stands a little below the middle of the screen, clear of the top displays.
constexpr float kLevelInView = 0.42f;
// A level the keys go to stands this far (UI units) inside the screen's edges, clear of the top's
// counters and the bottom's bar.
constexpr float kClearOfBars = 260.f;

// Levels count from 1, cycles and buttons from 0. If a cycle had 50 buttons, level 50 would be
// button 49 of cycle 0 and level 51 button 0 of cycle 1.
int CycleOf(int level) { return (level - 1) / MapSlice::totalLevelButtonCount; }
int ButtonInCycle(int level) { return (level - 1) % MapSlice::totalLevelButtonCount; }
}  // namespace

UIMap* UIMap::Current() { return current.Get(); }

void UIMap::ResetRunState() {
    enterLevelSceneCount = 0;
    returnScroll.reset();
}

// The road repeats with each cycle, so x depends on the height within the cycle alone, while whole
// cycles are added to y.
glm::vec2 UIMap::LevelPoint(int level) {
    const double height = MapPath::ButtonHeight(ButtonInCycle(level));
    return {static_cast<float>(MapPath::RoadX(height)),
            kMapBottom + static_cast<float>(CycleOf(level) * MapPath::kCycleHeight + height)};
}

float UIMap::ContentHeight() { return LevelPoint(DataLevel::levelIndexMax).y + kMapTopMargin; }

void UIMap::CreditStar(int level, int starIndex) {
    ManagerData& data = *ManagerData::Instance();
    // Has to be a named local, so that it lives to the end of the function and spans both writes.
    // A star marked as collected but not counted would be lost, since CollectStar skips collected
    // stars.
    const engine::Prefs::Transaction together;
    data.dataLevel.SetStarCollectState(level, starIndex, true);
    data.dataBonus.ChangeStarBonusStarCount(1);
}

void UIMap::Init() {
    current = this;
    ++enterLevelSceneCount;
    FindOpenedMaxLevel();
    // Recorded before the first SetMapSlicePos, because scroll distances are measured from it.
    scrollOriginalPosY = scrollRect->anchoredPosition.y;
    SetMapSlicePos();
    MoveMapToLevel();
}

void UIMap::OnDestroy() {
    // Touches blocked for an entry animation come back when the map goes, whatever cut it short.
    engine::EventSystem::SetInputEnabled(true);
}

// Stops at the first locked level, so an unlocked level beyond a gap is not found. The result is 0
// when level 1 is locked, which is why callers take at least 1.
void UIMap::FindOpenedMaxLevel() {
    const DataLevel& levels = ManagerData::Instance()->dataLevel;
    openedMaxLevel = 0;
    while (openedMaxLevel < DataLevel::levelIndexMax && levels.GetLevelUnlock(openedMaxLevel + 1)) ++openedMaxLevel;
}

// The content moves down as the view climbs, so a content 300 units below its start gives a
// distance of 300.
float UIMap::ScrollDistance() const { return scrollOriginalPosY - scrollRect->anchoredPosition.y; }

float UIMap::MaxScrollDistance() const {
    const auto* viewport = scrollView->GetComponent<engine::RectTransform>();
    // Zero when the content fits the viewport, which also keeps the clamp in SetMapSlicePos from
    // getting an upper bound below its lower one.
    return std::max(ContentHeight() - viewport->Size().y, 0.f);
}

void UIMap::SetScrollDistance(float distance) {
    scrollRect->SetAnchoredPosition({0.f, scrollOriginalPosY - distance});
    SetMapSlicePos();
}

void UIMap::ScrollToLevel(int level) {
    const auto* viewport = scrollView->GetComponent<engine::RectTransform>();
    // In a viewport 1280 high the level stands 537.6 above the bottom edge, so a level at y 3000
    // asks for distance 2462.4. The lowest levels can ask for a negative distance, which
    // SetMapSlicePos clamps to 0.
    SetScrollDistance(LevelPoint(level).y - viewport->Size().y * kLevelInView);
}

void UIMap::SetMapSlicePos() {
    const float distance = std::clamp(ScrollDistance(), 0.f, MaxScrollDistance());
    if (distance != ScrollDistance()) scrollRect->SetAnchoredPosition({0.f, scrollOriginalPosY - distance});
    // One cycle height for the count and the remainder, or the slices would show the wrong cycles.
    const double d = distance;
    const int cycle = static_cast<int>(d / MapPath::kCycleHeight);
    const double rest = std::fmod(d, MapPath::kCycleHeight);
    std::array<int, 3> cycles{cycle, cycle, cycle};
    // Near a cycle's end the lowest slice jumps ahead to the next cycle, and near its start the
    // highest slice stays with the one before. With slices 1000 high and a cycle of 3000, distance
    // 5700 leaves a rest of 2700, so slice 0 shows cycle 2; distance 3200 leaves 200, so slice 2
    // shows cycle 0.
    if (rest > MapPath::kCycleHeight - MapPath::kSliceHeight[2] / 2) cycles[0] = cycle + 1;
    if (rest < MapPath::kSliceHeight[0] / 2) cycles[2] = cycle - 1;
    for (std::size_t i = 0; i < mapSlice.size(); ++i) {
        const auto y = static_cast<float>(kMapBottom + MapPath::kSliceBottom[i] + cycles[i] * MapPath::kCycleHeight);
        mapSlice[i]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, y});
        mapSlice[i]->SetMapSlice(cycles[i]);
    }
}

void UIMap::OnMove() { SetMapSlicePos(); }

LevelButton* UIMap::FindButton(int level) const {
    for (const MapSlice* slice : mapSlice)
        if (LevelButton* button = slice->FindButton(level); button && button->gameObject->ActiveSelf()) return button;
    // Three slices cover just the cycles around the view, so a level far from it has no button and
    // callers must handle null.
    return nullptr;
}

void UIMap::PlaceAvatar(int level) { avatar->SetAnchoredPosition(LevelPoint(level) + glm::vec2(0.f, kAvatarAbove)); }

engine::GameObject* UIMap::ShowLight(EffectType kind, int level, float lifetime) {
    // On the content, not on the button: a button that is renumbered while scrolling would take it along.
    return ManagerPool::Instance()->ShowEffectOn(kind, *lights, glm::vec3(LevelPoint(level), 0.f), lifetime);
}

void UIMap::LightFrontier(int level) {
    // Created once and moved on later calls, so the map keeps a single frontier light.
    if (!frontierLight) frontierLight = ShowLight(EffectType::MapButtonLight1, level, -1.f);
    else frontierLight->GetComponent<engine::RectTransform>()->SetAnchoredPosition(LevelPoint(level));
}

void UIMap::MoveMapToLevel() {
    const int frontier = std::max(openedMaxLevel, 1);
    // What the scene before asked of this visit; a later visit is asked anew.
    const SceneRequest& asked = ManagerScene::Instance()->Request();
    const bool unlock = asked.mapUnlockLevel;
    bool next = asked.mapNext;
    bool retry = asked.mapRetry;
    const bool rate = asked.mapRate;
    // Worked out before scrolling, because stars can be collected only from a button that the
    // slices hold, and that needs the frontier in view.
    const bool collect = CollectStar();
    // A level asked for by number wins. The remembered position is used only when no unlock, star
    // collection or move to the next level will play at the frontier.
    if (asked.mapLevel > 0) ScrollToLevel(std::clamp(asked.mapLevel, 1, DataLevel::levelIndexMax));
    else if (returnScroll && !unlock && !collect && !next) SetScrollDistance(*returnScroll);
    else ScrollToLevel(frontier);
    returnScroll.reset();

    engine::EventSystem::SetInputEnabled(false);
    if (unlock) {
        // Not awaited: the unlock animation runs alongside whichever coroutine is started further
        // down.
        StartCoroutine(UnlockLevelAni(frontier));
    } else {
        PlaceAvatar(frontier);
        LightFrontier(frontier);
    }
    // Every so many visits the player is shown our other games on the way, instead of moving on.
    if (enterLevelSceneCount == ManagerData::Instance()->dataADOnline.showQuitAdRate &&
        ManagerPromotion::Instance()->dataADQuit.CanShowAD()) {
        // With both flags cleared, the choice below moves on to no level, though pending stars and
        // the rating prompt still get their turn.
        next = retry = false;
        enterLevelSceneCount = 0;
        engine::EventSystem::SetInputEnabled(true);
        UIStarBonus::forceTip = false;
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelQuitGame);
    }
    // Stars come first, and CollectStarAni is handed the other two wishes to carry out after them.
    if (collect) {
        StartCoroutine(CollectStarAni(next, rate));
    } else if (rate) {
        StartCoroutine(AskRatingThenMoveOn(next));
    } else if (next) {
        StartCoroutine(MoveOn(1.5f));
    } else if (retry) {
        StartCoroutine(OpenLevelAfter(ManagerData::Instance()->dataLevel.currentLevelIndex, ManagerScene::kFadeTime));
    } else {
        engine::EventSystem::SetInputEnabled(true);
    }
}

bool UIMap::CollectStar() const {
    // With level 8 as the highest opened, level 7 is checked; with just level 1 open there is
    // nothing to collect.
    const int level = openedMaxLevel - 1;
    if (level < 1) return false;
    const DataLevel& levels = ManagerData::Instance()->dataLevel;
    const int stars = levels.GetLevelStarCount(level);
    for (int s = 0; s < stars; ++s)
        if (!levels.GetStarCollectState(level, s)) return true;
    return false;
}

engine::Task UIMap::UnlockLevelAni(int level) {
    if (level > 1) {
        ShowLight(EffectType::MapButtonLight1, level - 1, 2.f);
        PlaceAvatar(level - 1);
    }
    // The button is looked up again after each wait, because slices renumber their buttons and a
    // kept pointer could by then stand for another level.
    if (LevelButton* button = FindButton(level)) button->ShowButtonState(false);
    co_await engine::Wait(0.5);
    ManagerAudio::Instance()->PlaySound(SoundName::MoveAvatar);
    const glm::vec2 to = LevelPoint(level) + glm::vec2(0.f, kAvatarAbove);
    // The tween drives the local position; the anchored one is set at the end so the pin rests
    // exactly where PlaceAvatar would put it.
    engine::Tweens::MoveLocal(*avatar->gameObject, glm::vec3(to, 0.f), 1.f).OnComplete([this, to] {
        avatar->SetAnchoredPosition(to);
    });
    ShowLight(EffectType::MapButtonLight2, level, 2.f);
    co_await engine::Wait(1.0);
    ShowLight(EffectType::MapButtonLight3, level, 1.f);
    if (LevelButton* button = FindButton(level))
        engine::Tweens::Scale(*button->gameObject, glm::vec3(1.2f), 0.15f).SetLoops(2, engine::LoopType::Yoyo);
    co_await engine::Wait(0.15);
    if (LevelButton* button = FindButton(level)) button->ShowButtonState(true);
    co_await engine::Wait(0.15);
    LightFrontier(level);
}

engine::Task UIMap::CollectStarAni(bool moveOn, bool rate) {
    if (LevelButton* passed = FindButton(openedMaxLevel - 1))
        co_await passed->CollectStar(starTargetPos->transform.GetPosition());
    // The first box of each kind ever ready is pointed out, and takes the place of moving on.
    if (BonusBox::IsReady(true) && engine::Prefs::GetInt("StarBonusForceTip") == 0) {
        uIStarBonus->ForceTip();
        engine::Prefs::SetInt("StarBonusForceTip", 1);
    } else if (BonusBox::IsReady(false) && engine::Prefs::GetInt("LevelBonusForceTip") == 0) {
        uILevelBonus->ForceTip();
        engine::Prefs::SetInt("LevelBonusForceTip", 1);
    } else if (rate) {
        // This branch and the next return early, because the coroutines they await enable input
        // themselves.
        co_await AskRatingThenMoveOn(moveOn);
        co_return;
    } else if (moveOn) {
        co_await MoveOn(0.f);
        co_return;
    }
    engine::EventSystem::SetInputEnabled(true);
}

engine::Task UIMap::MoveOn(float waitTime) {
    // The frontier, whatever level was just played: past the last level it is the last level.
    co_await OpenLevelAfter(std::max(openedMaxLevel, 1), waitTime);
}

engine::Task UIMap::AskRatingThenMoveOn(bool moveOn) {
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelRate);
    // Enabled before the wait, since the player has to be able to close the rating panel.
    engine::EventSystem::SetInputEnabled(true);
    if (!moveOn) co_return;
    // The panel is entered before this wait; with no panel open the condition would hold at once
    // and the level would open straight away.
    co_await engine::WaitUntil([] { return ManagerPanel::Instance()->OpenCount() == 0; });
    OpenLevel(std::max(openedMaxLevel, 1));
}

engine::Task UIMap::OpenLevelAfter(int level, float waitTime) {
    co_await engine::Wait(waitTime);
    engine::EventSystem::SetInputEnabled(true);
    OpenLevel(level);
}

void UIMap::OpenLevel(int level) {
    returnScroll = ScrollDistance();
    // Set before the panel is entered, so the level is already chosen when the panel opens.
    ManagerData::Instance()->dataLevel.currentLevelIndex = level;
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelLevelInfo);
}

UIMap* UIMap::Create(engine::GameObject* canvas) {
    engine::GameObject* viewport = UiBuild::Stretched(canvas, "UIMap");
    // Touches between the buttons still drag the map.
    auto* dragArea = viewport->AddComponent<engine::Image>();
    dragArea->sprite = "Pixel";
    dragArea->color = glm::vec4(0.f);
    auto* map = viewport->AddComponent<UIMap>();
    viewport->AddComponent<MapKeys>();
    engine::GameObject* content = UiBuild::Element(viewport, "Content", {0.f, 0.f}, {720.f, ContentHeight()});
    map->scrollRect = content->GetComponent<engine::RectTransform>();
    map->scrollRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    map->scrollRect->pivot = {0.5f, 0.f};
    map->scrollRect->SetAnchoredPosition({0.f, 0.f});
    for (int i = 0; i < 3; ++i) map->mapSlice[static_cast<std::size_t>(i)] = MapSlice::Create(content, i);

    // LevelPoint measures from the content's bottom centre, so whatever is placed by it needs its
    // anchors there.
    auto placeOnMap = [](engine::GameObject* object) {
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        return rect;
    };
    // Added after the slices and before the avatar, so the lights draw over the buttons and under
    // the pin.
    map->lights = UiBuild::Element(content, "Lights", {0.f, 0.f}, {0.f, 0.f});
    placeOnMap(map->lights);
    engine::Image* pin = UiBuild::Image(content, "Avatar", "MapAvatar", {0.f, 0.f}, kAvatarSize);
    pin->raycastTarget = false;
    map->avatar = placeOnMap(pin->gameObject);

    map->scrollView = viewport->AddComponent<engine::ScrollRect>();
    map->scrollView->content = map->scrollRect;
    map->scrollView->showMargin = kClearOfBars;
    map->scrollView->onValueChanged.Subscribe(map, [map](float) { map->OnMove(); });
    map->uIStarBonus = UIStarBonus::Create(canvas, {-240.f, 470.f});
    map->uILevelBonus = UILevelBonus::Create(canvas, {240.f, 470.f});
    // The side icons keep to the edges, clear of the road that scrolls beneath them.
    UIIconFarm::Create(canvas, {-296.f, -410.f});
    UIIconPiggyBank::Create(canvas, {-295.f, 235.f});
    UIMagicWandGiftIcon::Create(canvas, {296.f, 360.f});
    UIMonsterGift::Create(canvas, {300.f, 225.f});
    UIMoreGame::Create(canvas, {296.f, 80.f});
    UIVideo::Create(canvas, {296.f, -410.f});
    FlyVideo::Create(canvas, {-300.f, 100.f});
    // Collected stars fly to the box icon, which exists only once the star counter has been
    // created.
    map->starTargetPos = map->uIStarBonus->boxIcon;
    return map;
}
