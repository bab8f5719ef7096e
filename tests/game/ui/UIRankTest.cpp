/*
 * Presses the title screen's rank button through its click event and checks that the host receives
 * exactly one message, number 101.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/Host.h"
#include "engine/ui/Button.h"
#include "game/ui/UIRank.h"
#include "support/GameHarness.h"

namespace {

TEST(UIRankTest, TheTitleScreensRankButtonAsksTheHostForTheLeaderboard) {
    GameHarness game;
    game.OpenScene(SceneName::Main);
    game.Step(1);
    // Drops whatever opening the scene may have sent.
    engine::Host::ClearSentMessages();
    engine::GameObject* button = engine::GameObject::Find("/MainScene/Canvas/UIRank");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(engine::Host::SentMessages(), std::vector<int>{101});
}

}  // namespace
