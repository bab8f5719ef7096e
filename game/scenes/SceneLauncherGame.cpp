/*
 * Runs the scene in which a level is played and builds its screen. On entry it fixes the level and
 * the random seed, lets a MatchController build the board, hands that controller to the focus, the
 * panels and the displays, and starts the opening. The order matters: the seed must precede the
 * board, and the displays must know the level before GameStart runs. BuildHud makes the static
 * part of the screen and is shared with the editor scene.
 */
#include "game/scenes/SceneLauncherGame.h"

#include <array>
#include <string>
#include <cstdint>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/boosters/ToolKeys.h"
#include "game/boosters/ToolLook.h"
#include "game/boosters/UITool.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/match/BoardFocus.h"
#include "game/match/MatchController.h"
#include "game/match/UIMove.h"
#include "game/match/UIScore.h"
#include "game/match/UIStarSlider.h"
#include "game/match/UITarget.h"
#include "game/match/UITargetTip.h"
#include "game/replay/PlayRecorder.h"
#include "game/scenes/SceneRoots.h"
#include "game/types/SortingLayer.h"
#include "game/ui/UISettingButton.h"
#include "game/ui/UiLabel.h"

void SceneLauncherGame::OnSceneEnter() {
    // A level asked for (the --level option in development) becomes the current one, so that the
    // level buttons choose the levels after it.
    const SceneRequest& asked = ManagerScene::Instance()->Request();
    if (asked.level > 0) ManagerData::Instance()->dataLevel.currentLevelIndex = asked.level;
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    ManagerScene::Instance()->NowSceneName = SceneName::Game;
    const std::optional<std::uint32_t> seed = TakeLevelSeed(asked);
    // Has to come before GameInit, so that the board's random pieces are drawn from this seed and
    // the same seed can give the same board.
    if (seed) engine::Random::Seed(*seed);
    MatchController* controller = GameInit();
    // A level that could not be read has already sent the player back to the level list.
    if (!controller) return;
    // Must be in place before GameStart is started below.
    controller->preLevelTools = asked.preLevelTools;
    // The recorder gets the seed the board was built from; without a seed there is nothing to
    // repeat the play from, so none is attached.
    if (seed) PlayRecorder::Attach(*controller, *seed);
    // UIBaseInit reads this field. Left empty, the level displays would get a plain Init in place
    // of the level.
    level_ = controller;
    gameObject->AddComponent<BoardFocus>()->ShowLevel(*controller);
    HandOverLevel(*controller);
    UIBaseInit();
    controller->StartCoroutine(controller->GameStart());
}

// Three outcomes: a seed asked for is used as it is; with none asked for but plays being kept, one
// is drawn so that it can be recorded; otherwise the result is empty and the random stream simply
// runs on.
std::optional<std::uint32_t> SceneLauncherGame::TakeLevelSeed(const SceneRequest& asked) {
    if (asked.seed || !PlayRecorder::KeepsPlays()) return asked.seed;
    // The drawn number is never negative, so the cast keeps its value.
    return static_cast<std::uint32_t>(engine::Random::Range(0, INT32_MAX));
}

void SceneLauncherGame::UIBaseInit() { InitDisplaysUnder("/GameScene", level_.Get()); }

// A missing matchMap after Init is the sign that the level could not be read, and the caller gets
// nullptr for it.
MatchController* SceneLauncherGame::GameInit() {
    engine::GameObject* object = engine::GameObject::Create("MatchController");
    auto* controller = object->AddComponent<MatchController>();
    controller->Init();
    return controller->matchMap ? controller : nullptr;
}

namespace {
// The top of the screen keeps the level's account; the board fills the middle and the tools bar
// the bottom.
constexpr glm::vec2 kHudBarPosition{0.f, 425.f};
constexpr glm::vec2 kHudBarSize{720.f, 270.f};
// Measured on the canvas, while the elements of the row are children of the bar at 425. The
// builders subtract the bar's height on screen, so a child lies at 455 - 425 = 30.
constexpr float kHudRowY = 455.f;
constexpr glm::vec2 kSettingPosition{298.f, 585.f};
// Also a canvas position: inside the bar the scale lies at 318 - 425 = -107, within the bar's
// lower half of 135.
constexpr glm::vec2 kSliderPosition{0.f, 318.f};
constexpr glm::vec2 kSliderSize{560.f, 40.f};
constexpr float kSliderStarSize = 60.f;
// Where a star of the scale is first seen before it flies onto its mark: over the top of the board.
constexpr glm::vec3 kStarAniStart{0.f, -260.f, 0.f};

engine::Text* Caption(engine::GameObject* parent, const std::string& english, glm::vec2 position, float width,
                      glm::vec4 colour) {
    return UiLabel::Label(parent, "Caption", english, 28, position, {width, 40.f}, colour);
}

void BuildMoves(engine::GameObject* bar) {
    engine::Image* badge =
        UiBuild::Image(bar, "UIMove", "MovesBadge", {-255.f, kHudRowY - kHudBarPosition.y}, {156.f, 156.f});
    // The display only shows, so it must not catch presses. The other pictures of the bar are set
    // the same way.
    badge->raycastTarget = false;
    auto* moves = badge->gameObject->AddComponent<UIMove>();
    Caption(badge->gameObject, "Moves", {0.f, 36.f}, 130.f, UiBuild::kTextLight);
    moves->moveText =
        UiBuild::Text(badge->gameObject, "MoveText", "0", 64, {0.f, -16.f}, {140.f, 80.f}, UiBuild::kTextLight);
    moves->moveText->bold = true;
}

void BuildGoals(engine::GameObject* bar) {
    engine::Image* frame =
        UiBuild::Image(bar, "GoalFrame", "GoalFrame", {0.f, kHudRowY - kHudBarPosition.y - 8.f}, {330.f, 210.f});
    frame->raycastTarget = false;
    engine::GameObject* goals = UiBuild::Element(frame->gameObject, "UITarget", {0.f, 0.f}, {330.f, 200.f});
    // The icons are added later as children of this element, and the grid keeps them centred
    // however many goals the level has.
    auto* grid = goals->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {120.f, 130.f};
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    goals->AddComponent<UITarget>();
}

void BuildScore(engine::GameObject* bar) {
    engine::GameObject* slot =
        UiBuild::Element(bar, "ScoreSlot", {255.f, kHudRowY - kHudBarPosition.y}, {200.f, 150.f});
    Caption(slot, "Score", {0.f, 38.f}, 190.f, UiBuild::kTextDark);
    engine::Image* frame = UiBuild::Image(slot, "UIScore", "ScoreFrame", {0.f, -16.f}, {196.f, 70.f});
    frame->raycastTarget = false;
    auto* score = frame->gameObject->AddComponent<UIScore>();
    // The text is wired by hand because the component does not create it; UIScore writes into this
    // object.
    score->scoreText =
        UiBuild::Text(frame->gameObject, "ScoreText", "00000", 44, {0.f, 2.f}, {180.f, 60.f}, UiBuild::kTextLight);
    score->scoreText->bold = true;
}

// The star arriving: it swells in over the board, spins up onto its mark and settles with a bounce.
engine::SkeletonAnimation* BuildStarAni(engine::GameObject* mark) {
    engine::GameObject* arrival = UiBuild::Element(mark, "StarAni", {0.f, 0.f}, glm::vec2(kSliderStarSize));
    UiBuild::Image(arrival, "Star", "Star", {0.f, 0.f}, glm::vec2(kSliderStarSize))->raycastTarget = false;
    // The star swells to 2.6 in the first 0.3 seconds and eases to 2.2 by 0.45, still hanging over
    // the board. From 0.45 to 1.5 it flies to its mark, shrinks to 1 and makes one full turn, so
    // it lands upright. It then swells to 1.35 at 1.7 and is back at 1 by 2.0, just inside the
    // clip's 2.1 seconds. The tracks find their target by the child name Star.
    engine::AnimationClip clip("animation", 2.1f);
    clip.Position("Star", {{0.f, kStarAniStart}, {0.45f, kStarAniStart}, {1.5f, glm::vec3(0.f)}})
        .Scale("Star", {{0.f, glm::vec3(0.f)},
                        {0.3f, glm::vec3(2.6f)},
                        {0.45f, glm::vec3(2.2f)},
                        {1.5f, glm::vec3(1.f)},
                        {1.7f, glm::vec3(1.35f)},
                        {2.f, glm::vec3(1.f)}})
        .Rotation("Star", {{0.f, -30.f}, {0.45f, 0.f}, {1.5f, 360.f}});
    auto* animation = arrival->AddComponent<engine::SkeletonAnimation>();
    animation->AddClip(std::move(clip));
    return animation;
}

engine::GameObject* BuildStarSparkle(engine::GameObject* mark) {
    // One burst of 12 particles that fade out as they shrink to 0.3. It lies on the effect layer,
    // apart from the canvas of the bar.
    engine::GameObject* effect = UiBuild::Element(mark, "StarEffect", {0.f, 0.f}, glm::vec2(kSliderStarSize));
    auto* sparkle = effect->AddComponent<engine::ParticleSystem>();
    sparkle->sprite = "Sparkle";
    sparkle->burst = 12;
    sparkle->duration = 0.5f;
    sparkle->lifetime = {0.4f, 0.8f};
    sparkle->speed = {0.8f, 1.8f};
    sparkle->size = {0.14f, 0.26f};
    sparkle->spin = {-180.f, 180.f};
    sparkle->startColor = {1.f, 0.95f, 0.55f, 1.f};
    sparkle->endColor = {1.f, 0.85f, 0.3f, 0.f};
    sparkle->endSize = 0.3f;
    sparkle->sortingLayer = ToInt(SortingLayer::Effect);
    return effect;
}

void BuildStarSlider(engine::GameObject* bar) {
    engine::GameObject* scale = UiBuild::Element(bar, "UIStarSlider", kSliderPosition - kHudBarPosition, kSliderSize);
    auto* slider = scale->AddComponent<UIStarSlider>();
    UiBuild::Image(scale, "Back", "BarBack", {0.f, 0.f}, kSliderSize)->raycastTarget = false;
    slider->slider = UiBuild::Image(scale, "Fill", "BarFill", {0.f, 0.f}, kSliderSize);
    // The bar is filled from its full-size picture and not stretched, so its length can follow a
    // share of the score while the marks stay put.
    slider->slider->fill = engine::Image::Fill::Horizontal;
    slider->slider->raycastTarget = false;
    for (std::size_t i = 0; i < LevelRules::kStarMarks.size(); ++i) {
        // A mark is a share of the bar's length, and the bar is centred on 0. A mark of 0.5
        // therefore falls at 0 and one of 1 at 560 * 0.5 = 280, the right end.
        const float x = kSliderSize.x * (LevelRules::kStarMarks[i] - 0.5f);
        engine::GameObject* mark =
            UiBuild::Element(scale, "Mark" + std::to_string(i), {x, 0.f}, glm::vec2(kSliderStarSize));
        UiBuild::Image(mark, "Empty", "StarEmpty", {0.f, 0.f}, glm::vec2(kSliderStarSize))->raycastTarget = false;
        engine::Image* earned = UiBuild::Image(mark, "Star", "Star", {0.f, 0.f}, glm::vec2(kSliderStarSize));
        earned->raycastTarget = false;
        // The same index serves the star, its sparkle and its arrival, so all three belong to the
        // mark at that place in kStarMarks.
        slider->star[i] = earned->gameObject;
        slider->starEffect[i] = BuildStarSparkle(mark);
        slider->starAni[i] = BuildStarAni(mark);
    }
}

// The four tool buttons in a row under the board, each with its stock badge or its buy badge, and
// the mask their tips darken the screen with.
void BuildTools(engine::GameObject& canvas) {
    constexpr float kBarY = -560.f;
    constexpr float kSpacing = 150.f;
    constexpr glm::vec2 kButtonSize{128.f, 128.f};
    constexpr glm::vec2 kBadgeSize{56.f, 56.f};
    constexpr glm::vec2 kBadgePlace{46.f, 46.f};
    constexpr glm::vec4 kTipMaskColour{0.f, 0.f, 0.f, 0.7f};
    engine::GameObject* bar = UiBuild::Element(&canvas, "UITool", {0.f, kBarY}, {620.f, 150.f});
    auto* tools = bar->AddComponent<UITool>();
    bar->AddComponent<ToolKeys>();
    // Over the board and the displays, under the taught button and the tip's text; it takes the
    // presses meant for anything it covers.
    engine::GameObject* mask = UiBuild::Stretched(&canvas, "TipMask");
    auto* maskCanvas = mask->AddComponent<engine::Canvas>();
    // Lets the mask leave the order of the main canvas and use the layer set next.
    maskCanvas->overrideSorting = true;
    maskCanvas->sortingLayer = ToInt(SortingLayer::Mask);
    auto* maskImage = mask->AddComponent<engine::Image>();
    maskImage->sprite = "Pixel";
    maskImage->color = kTipMaskColour;
    tools->tipMask = mask;
    for (int i = 0; i < UITool::kToolCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Centres the four buttons: they lie at -225, -75, 75 and 225. The 1.5 is half of the last
        // index and has to change with the number of tools.
        const float x = (static_cast<float>(i) - 1.5f) * kSpacing;
        engine::Button* button = UiBuild::Button(bar, "Tool" + std::to_string(i + 1), "ToolSlot", {x, 0.f}, kButtonSize,
                                                 [tools, i] { tools->UseTool(i + 1); });
        engine::GameObject* face = button->gameObject;
        // Each button has a canvas of its own, so that one button can be raised above the mask
        // while the others stay under it.
        tools->toolCanvas[slot] = face->AddComponent<engine::Canvas>();
        tools->toolCanvas[slot]->overrideSorting = true;
        tools->toolSlot[slot] = face->GetComponent<engine::Image>();
        tools->toolImage[slot] = UiBuild::Image(face, "Icon", ToolLook::Sprite(i + 1), {0.f, 0.f}, {96.f, 96.f});
        tools->toolImage[slot]->raycastTarget = false;
        engine::Image* count = UiBuild::Image(face, "CountSlot", "ToolCountBadge", kBadgePlace, kBadgeSize);
        count->raycastTarget = false;
        tools->toolCountSlot[slot] = count->gameObject;
        tools->toolCountText[slot] =
            UiBuild::Text(count->gameObject, "Count", "0", 30, {0.f, 0.f}, kBadgeSize, UiBuild::kTextLight);
        tools->toolCountText[slot]->bold = true;
        // Takes the same corner as the stock badge, so UITool has to show one and hide the other.
        engine::Image* add = UiBuild::Image(face, "CountAdd", "ToolBuyBadge", kBadgePlace, kBadgeSize);
        add->raycastTarget = false;
        tools->toolCountAdd[slot] = add->gameObject;
    }
}

// The goals announced at the start: a card over the board, above the pieces.
void BuildGoalsAnnouncement(engine::GameObject& root) {
    // The card has its own canvas under the root, on the effect layer, because the main canvas
    // lies below the pieces. The order of -1 puts it behind whatever else in that layer has order
    // 0.
    engine::GameObject* canvas = UiBuild::Canvas("TipCanvas", ToInt(SortingLayer::Effect), -1, &root)->gameObject;
    engine::GameObject* card = UiBuild::Element(canvas, "UITargetTip", {0.f, 0.f}, {600.f, 380.f});
    card->AddComponent<engine::CanvasGroup>();
    auto* announcement = card->AddComponent<UITargetTip>();
    UiBuild::Image(card, "Body", "PanelBody", {0.f, 0.f}, {600.f, 380.f})->raycastTarget = false;
    UiBuild::Image(card, "Ribbon", "PanelRibbon", {0.f, 180.f}, {480.f, 112.f})->raycastTarget = false;
    UiLabel::Label(card, "Title", "Goals", 44, {0.f, 188.f}, {400.f, 70.f}, UiBuild::kTextLight);
    engine::GameObject* icons = UiBuild::Element(card, "TargetSlotSlot", {0.f, -20.f}, {560.f, 170.f});
    auto* grid = icons->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {130.f, 150.f};
    // Four columns of 130 take 520 of the 560 units available.
    grid->columns = 4;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    // The icons go into this inner element and not into the card, so clearing them leaves the
    // title and the frame alone.
    announcement->targetSlotSlot = icons;
}

}  // namespace

// The element names form the paths by which other code finds these displays, so renaming one here
// means changing the path there too. Nothing needs a level yet; the displays receive it later
// through UIBaseInit.
void SceneLauncherGame::BuildHud(engine::GameObject& root, engine::GameObject& canvas, bool withTools) {
    UiBuild::Stretched(&canvas, "Background")->AddComponent<engine::Image>()->sprite = "BackgroundGame";
    engine::GameObject* bar = UiBuild::Image(&canvas, "HudBar", "HudBar", kHudBarPosition, kHudBarSize)->gameObject;
    BuildMoves(bar);
    BuildGoals(bar);
    BuildScore(bar);
    BuildStarSlider(bar);
    // The editor passes false and gets neither the tools nor their mask and keys.
    if (withTools) BuildTools(canvas);
    UISettingButton::Create(&canvas, kSettingPosition);
    // The tutorial's text box places itself where each step asks.
    engine::Resources::Instantiate("Prefab/UI/UITipText", &canvas);
    BuildGoalsAnnouncement(root);
}

// Only creates and wires the objects; the level itself is chosen and built in OnSceneEnter. The
// root's name must stay GameScene, since UIBaseInit and LevelInPlay look it up.
void SceneLauncherGame::BuildScene() {
    CreateSceneCamera();
    engine::GameObject* root = CreateSceneRoot("GameScene");
    root->AddComponent<SceneLauncherGame>();
    engine::GameObject* canvas = UiBuild::Canvas("Canvas", engine::SortingLayers::Default, 0, root)->gameObject;
    SceneLauncherGame::BuildHud(*root, *canvas, true);
}
