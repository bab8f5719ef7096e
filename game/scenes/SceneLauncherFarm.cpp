/*
 * Builds the farm scene and runs its entry. BuildScene creates the camera, the root with the
 * launcher, and under one canvas the background, the farm, the effects, the currency displays and
 * the buttons. On entry the launcher starts the music, notes the scene as the current one and
 * initialises the displays below the root. The quit button leads back through the launcher to the
 * level map.
 */
#include "game/scenes/SceneLauncherFarm.h"

#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/fx/BeeAni.h"
#include "game/fx/SequenceAni.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/UIGold.h"
#include "game/economy/UISliver.h"
#include "game/farm/UIFarm.h"
#include "game/farm/UIFarmController.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"
#include "game/scenes/SceneRoots.h"
#include "game/ui/UISettingButton.h"
#include "game/ui/UiLabel.h"

void SceneLauncherFarm::OnSceneEnter() {
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    // Set before the displays are initialised, so an Init that asks for the current scene finds
    // the farm.
    ManagerScene::Instance()->NowSceneName = SceneName::Farm;
    UIBaseInit();
}

// No level is passed, so each display gets the plain Init. The path must match the root name given
// in BuildScene.
void SceneLauncherFarm::UIBaseInit() { InitDisplaysUnder("/FarmScene"); }

void SceneLauncherFarm::ButtonQuitFarm() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerScene::Instance()->LoadScene(SceneName::Level);
}

void SceneLauncherFarm::BuildScene() {
    CreateSceneCamera();
    engine::GameObject* root = CreateSceneRoot("FarmScene");
    auto* launcher = root->AddComponent<SceneLauncherFarm>();
    engine::GameObject* canvas = UiBuild::Canvas("Canvas", engine::SortingLayers::Default, 0, root)->gameObject;
    UiBuild::Stretched(canvas, "Background")->AddComponent<engine::Image>()->sprite = "BackgroundFarm";
    UIFarmController::Create(canvas);
    // Dew glinting in the grass now and then, and bees that rest over the field, above the animals.
    SequenceAni::CreateGlint(canvas, {-170.f, 170.f}, 50.f, 3.1f);
    SequenceAni::CreateGlint(canvas, {140.f, -130.f}, 44.f, 4.3f);
    SequenceAni::CreateGlint(canvas, {270.f, 300.f}, 46.f, 5.2f);
    BeeAni::Create(canvas, {-235.f, 330.f}, "Effect");
    BeeAni::Create(canvas, {215.f, 70.f}, "Effect", true);

    // The templates only place the displays here; their Init comes later, from OnSceneEnter.
    engine::Resources::Instantiate(UIFarm::kTemplate, canvas);
    engine::Resources::Instantiate(UIGold::kTemplate, canvas);
    engine::Resources::Instantiate(UISliver::kTemplate, canvas);
    UISettingButton::Create(canvas, {290.f, 570.f});

    // Back to the map, under the farm's capacity.
    engine::Button* quit = UiBuild::Button(canvas, "ButtonQuit", "ButtonOrange", {0.f, 0.f}, {180.f, 90.f},
                                           [launcher] { launcher->ButtonQuitFarm(); });
    auto* quitRect = quit->gameObject->GetComponent<engine::RectTransform>();
    // Ties the button to the top left corner, so it keeps its distance when the canvas changes
    // shape. The position that follows, 110 to the right and 150 down from that corner, replaces
    // the zero passed above.
    quitRect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    quitRect->SetAnchoredPosition({110.f, -150.f});
    quit->gameObject->AddComponent<UIButtonAni>();
    UiLabel::Label(quit->gameObject, "Label", "Map", 40, {0.f, 4.f}, {160.f, 76.f}, UiBuild::kTextLight);
}
