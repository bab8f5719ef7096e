#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HeadlessPlay.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/frame/ManagerScene.h"

namespace {

// A scene that, left alone, only breathes (the title, the map) may let an untouched window drop its
// frame rate; a level takes the full rate back.
TEST(SceneLauncherMainTest, TheTitleAndTheMapRestAndALevelTakesTheFullRateBack) {
    std::string error;
    const std::unique_ptr<HeadlessPlay> play = HeadlessPlay::Open({}, error);
    ASSERT_TRUE(play) << error;
    engine::Application::SetRestingFrameRate(0);
    ASSERT_TRUE(engine::SceneManager::LoadScene("01Main"));
    play->Step();
    EXPECT_GT(engine::Application::RestingFrameRate(), 0) << "the title";
    ManagerScene::Instance()->LoadScene(SceneName::Level);
    for (int i = 0; i < 120 && ManagerScene::Instance()->NowSceneName != SceneName::Level; ++i) play->Step();
    ASSERT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Level);
    EXPECT_GT(engine::Application::RestingFrameRate(), 0) << "the map";
    ManagerScene::Instance()->LoadScene(SceneName::Game, {.level = 1});
    for (int i = 0; i < 120 && engine::Application::RestingFrameRate() != 0; ++i) play->Step();
    EXPECT_EQ(engine::Application::RestingFrameRate(), 0) << "a level";
}

}  // namespace
