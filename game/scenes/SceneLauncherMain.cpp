/*
 * Builds the title screen and leads from it to the map. BuildScene makes a root with the launcher
 * on it and a canvas below, filled with the background, the animated title, the bees, the play
 * button and the shared displays. OnSceneEnter then initialises what lies under the root, starts
 * the music and records the scene's name. A tap on the play button comes back to the launcher's
 * ButtonPlay, which asks for the Level scene.
 */
#include "game/scenes/SceneLauncherMain.h"

#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/economy/UIIconDaily.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/fx/BeeAni.h"
#include "game/fx/ButtonAni.h"
#include "game/fx/SequenceAni.h"
#include "game/fx/SetScale.h"
#include "game/fx/UIButtonAni.h"
#include "game/scenes/SceneRoots.h"
#include "game/ui/UIRank.h"
#include "game/ui/UISettingButton.h"
#include "game/ui/UiLabel.h"

void SceneLauncherMain::OnSceneEnter() {
    UIBaseInit();
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    // Recorded only after UIBaseInit, so code that runs during the displays' initialisation still
    // reads whatever name was there before; the map scene does it the other way round.
    ManagerScene::Instance()->NowSceneName = SceneName::Main;
    // Left alone, the title only drifts its clouds and breathes its buttons.
    RestWhenLeftAlone();
}

// The path has to match the name BuildScene gives the root, so rename both together.
void SceneLauncherMain::UIBaseInit() { InitDisplaysUnder("/MainScene"); }

void SceneLauncherMain::ButtonPlay() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerScene::Instance()->LoadScene(SceneName::Level);
}

void SceneLauncherMain::BuildScene() {
    CreateSceneCamera();
    engine::GameObject* root = CreateSceneRoot("MainScene");
    // Kept for the play button's callback further down, which needs the instance that sits on this
    // root.
    auto* launcher = root->AddComponent<SceneLauncherMain>();
    engine::GameObject* canvas = UiBuild::Canvas("Canvas", engine::SortingLayers::Default, 0, root)->gameObject;
    UiBuild::Stretched(canvas, "Background")->AddComponent<engine::Image>()->sprite = "BackgroundMain";

    engine::GameObject* title = UiBuild::Element(canvas, "Title", {0.f, 300.f}, {640.f, 320.f});
    title->AddComponent<engine::Image>()->sprite = "TitleLogo";
    engine::Text* name =
        UiBuild::Text(title, "Name", "Meadow Pop", 96, {0.f, 10.f}, {600.f, 160.f}, {0.96f, 0.42f, 0.18f, 1.f});
    name->bold = true;
    // The name and the glints are children of the title, so they follow its scale. At 1.04 the 640
    // wide title measures 665.6.
    title->AddComponent<ButtonAni>()->targetScale = glm::vec3(1.04f);
    // Glints now and then about the cloud of the name, and bees that rest in the meadow below and
    // now and then take a turn. Between them the title stands still, so a resting screen is not redrawn.
    constexpr glm::vec4 kPaleGold{1.f, 0.93f, 0.55f, 1.f};
    SequenceAni::CreateGlint(title, {-262.f, 110.f}, 90.f, 2.6f);
    SequenceAni::CreateGlint(title, {230.f, 120.f}, 60.f, 3.7f, kPaleGold);
    SequenceAni::CreateGlint(title, {-250.f, -90.f}, 56.f, 4.9f, kPaleGold);
    // The bees' positions are relative to this 720 by 1280 element rather than to the canvas, so
    // whatever SetScale does to its scale moves them along with it.
    engine::GameObject* meadow = UiBuild::Element(canvas, "Meadow", {0.f, 0.f}, {720.f, 1280.f});
    meadow->AddComponent<SetScale>();
    BeeAni::Create(meadow, {-210.f, -430.f}, "Effect");
    BeeAni::Create(meadow, {225.f, -360.f}, "Effect", true);

    // The callback holds a plain pointer to the launcher. The button hangs below the launcher's
    // own root, so the two belong to one object tree.
    engine::Button* play = UiBuild::Button(canvas, "ButtonPlay", "ButtonGreen", {0.f, -260.f}, {360.f, 132.f},
                                           [launcher] { launcher->ButtonPlay(); });
    UiLabel::Label(play->gameObject, "Label", "Play", 56, {0.f, 4.f}, {320.f, 100.f}, UiBuild::kTextLight);
    play->gameObject->AddComponent<UIButtonAni>();
    UISettingButton::Create(canvas, {290.f, 570.f});
    UIRank::Create(canvas, {-290.f, -560.f});
    UIIconDaily::Create(canvas, {290.f, -560.f});

    engine::Resources::Instantiate("Prefab/UI/UILife", canvas);
    engine::Resources::Instantiate("Prefab/UI/UIGold", canvas);
}
