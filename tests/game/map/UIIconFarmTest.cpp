/*
 * Checks the farm icon on the map on both sides of the level that opens it. Each case unlocks
 * levels up to a given one, opens the map, compares the icon's colour and hint, and then taps the
 * icon through the touch input. An open farm has to load its scene, while a locked one has to
 * leave the player on the map.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerScene.h"
#include "game/map/UIIconFarm.h"
#include "support/GameHarness.h"

namespace {

struct FarmCase {
    int lastUnlocked;
    bool open;
};

class UIIconFarmTest : public ::testing::TestWithParam<FarmCase> {
protected:
    GameHarness game;

    // A touch down on the icon's place on the screen and up a frame later, as a player taps.
    void Tap(engine::GameObject& target) {
        // Positions have to be laid out before they are turned into a screen point, or the touch
        // could land beside the icon.
        engine::Canvas::LayoutAll();
        const glm::vec2 screen = engine::Camera::Main()->WorldToScreenPoint(target.transform.GetPosition());
        engine::Input::SetTouch(true, screen);
        // The frame between down and up lets the input see a press first and a release after it.
        game.Step();
        engine::Input::SetTouch(false, screen);
        game.Step();
    }
};

TEST_P(UIIconFarmTest, TheIconIsGreyWithItsHintUntilLevel26OpensThenATapLoadsTheFarm) {
    const FarmCase c = GetParam();
    // Starts at 2, so the case with 1 unlocks nothing and keeps the game's initial state.
    for (int level = 2; level <= c.lastUnlocked; ++level)
        ManagerData::Instance()->dataLevel.SetLevelUnlock(level, true);
    game.OpenScene(SceneName::Level);
    game.Step(2);
    engine::GameObject* object = engine::GameObject::Find("/LevelScene/Canvas/UIIconFarm");
    ASSERT_NE(object, nullptr);
    const UIIconFarm* farm = object->GetComponent<UIIconFarm>();
    ASSERT_NE(farm, nullptr);
    EXPECT_TRUE(object->ActiveInHierarchy()) << "the icon stands on the map also while the farm is locked";
    // Locked means half brightness at full opacity, so the icon is dimmed but not see-through.
    EXPECT_EQ(farm->icon->color, c.open ? glm::vec4(1.f) : glm::vec4(0.5f, 0.5f, 0.5f, 1.f));
    EXPECT_EQ(farm->text->ActiveSelf(), !c.open);

    Tap(*object);
    // The same wait is used for the locked cases, so that a farm loading by mistake would have
    // time to show.
    game.StepSeconds(1.1);
    EXPECT_EQ(ManagerScene::Instance()->NowSceneName, c.open ? SceneName::Farm : SceneName::Level);
}

INSTANTIATE_TEST_SUITE_P(Levels, UIIconFarmTest,
                         ::testing::Values(FarmCase{1, false}, FarmCase{25, false}, FarmCase{26, true},
                                           FarmCase{60, true}),
                         [](const ::testing::TestParamInfo<FarmCase>& param) {
                             // Gives each case a readable name, such as OpenTo26.
                             return "OpenTo" + std::to_string(param.param.lastUnlocked);
                         });

}  // namespace
