/*
 * Shows the opened levels as a scrolling grid of numbered buttons with their stars, and starts the
 * tapped level. Create lays out the viewport, the content and the footer; Init then fills the
 * content from the saved level data and sizes it to fit. The list is filled once, so a level
 * unlocked later appears only when the list is built again.
 */
#include "game/map/UILevelList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/map/PanelWidgets.h"

namespace {
constexpr glm::vec2 kViewportPosition{0.f, 30.f};
constexpr glm::vec2 kViewportSize{720.f, 1100.f};
constexpr glm::vec2 kCellSize{150.f, 176.f};
// Four cells of 150 take 600 of the 720 wide viewport; the grid centres them.
constexpr int kColumns = 4;
constexpr float kNodeSize = 120.f;
constexpr float kStarSize = 36.f;
}  // namespace

void UILevelList::Init() {
    const DataLevel& levels = ManagerData::Instance()->dataLevel;
    // Levels count from 1 and each is tested on its own, so a locked level is left out without
    // ending the list.
    for (int level = 1; level <= DataLevel::levelIndexMax; ++level)
        if (levels.GetLevelUnlock(level)) AddLevelButton(level);
    // Measured after the buttons are added, since the grid's height depends on how many rows they
    // fill.
    content->SetSizeDelta({kViewportSize.x, content->GetComponent<engine::GridLayoutGroup>()->PreferredHeight()});
}

void UILevelList::AddLevelButton(int levelIndex) {
    engine::GameObject* entry =
        UiBuild::Element(content->gameObject, "Level" + std::to_string(levelIndex), {0.f, 0.f}, kCellSize);
    // The handler keeps a weak reference to the list and its own copy of the level number.
    engine::Weak<UILevelList> owner(this);
    engine::Button* node =
        UiBuild::Button(entry, "Node", "LevelNode", {0.f, 22.f}, glm::vec2(kNodeSize), [owner, levelIndex] {
            if (UILevelList* list = owner.Get()) list->ButtonLevel(levelIndex);
        });
    engine::Text* number = UiBuild::Text(node->gameObject, "Number", std::to_string(levelIndex), 44, {0.f, 4.f},
                                         {kNodeSize, 60.f}, UiBuild::kTextLight);
    number->bold = true;
    const int stars = ManagerData::Instance()->dataLevel.GetLevelStarCount(levelIndex);
    for (int star = 0; star < 3; ++star) {
        // The stars stand at x -38, 0 and 38, with the middle one 6 lower than its neighbours.
        const glm::vec2 place{(star - 1) * (kStarSize + 2.f), -52.f + (star == 1 ? -6.f : 0.f)};
        // With 2 stars earned, stars 0 and 1 are filled and star 2 is empty.
        UiBuild::Image(entry, "Star" + std::to_string(star), star < stars ? "Star" : "StarEmpty", place,
                       glm::vec2(kStarSize))
            ->raycastTarget = false;
    }
}

void UILevelList::ButtonLevel(int levelIndex) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // Set before the scene is loaded, so the game scene finds the chosen level.
    ManagerData::Instance()->dataLevel.currentLevelIndex = levelIndex;
    // Waits for: the level information panel opens here; until then the level starts at once.
    ManagerScene::Instance()->LoadScene(SceneName::Game);
}

void UILevelList::ButtonBack() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerScene::Instance()->LoadScene(SceneName::Main);
}

UILevelList* UILevelList::Create(engine::GameObject* canvas) {
    engine::GameObject* viewport = UiBuild::Element(canvas, "UILevelList", kViewportPosition, kViewportSize);
    // Touches between the buttons still drag the list.
    auto* dragArea = viewport->AddComponent<engine::Image>();
    dragArea->sprite = "Pixel";
    dragArea->color = glm::vec4(0.f);
    auto* list = viewport->AddComponent<UILevelList>();
    engine::GameObject* rows = UiBuild::Element(viewport, "Content", {0.f, 0.f}, kViewportSize);
    list->content = rows->GetComponent<engine::RectTransform>();
    // Anchored and pivoted at the top centre, the content keeps its top edge in place and grows
    // downward when Init sets its height.
    list->content->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    list->content->pivot = {0.5f, 1.f};
    list->content->SetAnchoredPosition({0.f, 0.f});
    auto* grid = rows->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kCellSize;
    grid->columns = kColumns;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    grid->padding.top = 150.f;
    // The footer reaches up to -500 and the viewport down to -520, so they overlap by 20; this
    // padding lets the last row scroll clear of it.
    grid->padding.bottom = 40.f;
    viewport->AddComponent<engine::ScrollRect>()->content = list->content;

    // Added to the canvas after the viewport, so the footer draws over the rows that pass beneath
    // it.
    engine::GameObject* footer = UiBuild::Image(canvas, "Footer", "HudBar", {0.f, -575.f}, {720.f, 150.f})->gameObject;
    footer->transform.localEulerAngles.z = 180.f;
    PanelWidgets::Button(canvas, "ButtonBack", "ButtonBlue", "Back", {-230.f, -575.f}, {200.f, 96.f},
                         [list] { list->ButtonBack(); });
    return list;
}
