/*
 * Puts together the map screen and starts it. BuildScene makes the camera, a root carrying the
 * launcher, and a canvas under that root which holds the map, the footer, the buttons and the
 * displays. OnSceneEnter works on the scene once built: it starts the music, records the scene's
 * name and then has the displays initialised.
 */
#include "game/scenes/SceneLauncherLevel.h"

#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/economy/UIIconDaily.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/map/UIMap.h"
#include "game/scenes/SceneRoots.h"
#include "game/ui/UISettingButton.h"
#include "game/ui/UiLabel.h"

void SceneLauncherLevel::OnSceneEnter() {
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    // Set before UIBaseInit, so a display that reads the name while it is initialised already
    // finds Level.
    ManagerScene::Instance()->NowSceneName = SceneName::Level;
    UIBaseInit();
    // Left alone, the map only breathes the light about the frontier.
    RestWhenLeftAlone();
}

void SceneLauncherLevel::UIBaseInit() { InitDisplaysUnder("/LevelScene"); }

void SceneLauncherLevel::BuildScene() {
    CreateSceneCamera();
    engine::GameObject* root = CreateSceneRoot("LevelScene");
    root->AddComponent<SceneLauncherLevel>();
    engine::GameObject* canvas = UiBuild::Canvas("Canvas", engine::SortingLayers::Default, 0, root)->gameObject;
    UIMap::Create(canvas);
    engine::GameObject* footer = UiBuild::Image(canvas, "Footer", "HudBar", {0.f, -575.f}, {720.f, 150.f})->gameObject;
    // Half a turn puts the bar's picture upside down. The buttons over it are children of the
    // canvas, not of the footer, so they stay upright.
    footer->transform.localEulerAngles.z = 180.f;
    UiLabel::Button(canvas, "ButtonBack", "ButtonBlue", "Back", {-230.f, -575.f}, {200.f, 96.f}, [] {
        ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
        ManagerScene::Instance()->LoadScene(SceneName::Main);
    });
    UISettingButton::Create(canvas, {290.f, -575.f});
    UIIconDaily::Create(canvas, {-300.f, 370.f});
    engine::Resources::Instantiate("Prefab/UI/UILife", canvas);
    engine::Resources::Instantiate("Prefab/UI/UIGold", canvas);
}
