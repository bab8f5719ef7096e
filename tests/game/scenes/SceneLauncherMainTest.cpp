#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HeadlessPlay.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/frame/ManagerScene.h"

namespace {

// The title may let an untouched window drop its frame rate; the scenes after it keep the full rate.
TEST(SceneLauncherMainTest, OnlyTheTitleRestsAndLeavingItRestoresTheFullRate) {
    std::string error;
    const std::unique_ptr<HeadlessPlay> play = HeadlessPlay::Open({}, error);
    ASSERT_TRUE(play) << error;
    engine::Application::SetRestingFrameRate(0);
    ASSERT_TRUE(engine::SceneManager::LoadScene("01Main"));
    play->Step();
    EXPECT_GT(engine::Application::RestingFrameRate(), 0);
    ManagerScene::Instance()->LoadScene(SceneName::Level);
    for (int i = 0; i < 120 && engine::Application::RestingFrameRate() != 0; ++i) play->Step();
    EXPECT_EQ(engine::Application::RestingFrameRate(), 0);
}

}  // namespace
