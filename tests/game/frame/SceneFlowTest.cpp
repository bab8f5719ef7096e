/*
 * Follows a scene from the request to the running launcher: the manager fades a mask in, swaps the
 * scene behind it, announces the end, lets the new launcher enter and fades out again. Other tests
 * cover what a launcher does on entering, namely initialising the displays below its root and
 * choosing which level to play, including the way back when a level cannot be read. Timing matters
 * throughout, since a launcher enters on the first frame after its scene is loaded and not during
 * the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/LogCapture.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPool.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UIBase.h"
#include "game/map/UIMap.h"
#include "game/match/MatchController.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/scenes/SceneLauncherGame.h"
#include "game/scenes/SceneLauncherLevel.h"
#include "support/GameHarness.h"
#include "support/LevelInfoPlay.h"

namespace {

// Writes down the order in which displays are initialised. The list is static and outlasts a test,
// so whoever uses it must clear it first.
struct InitRecorder : UIBase {
    static inline std::vector<std::string> order;
    void Init() override { order.push_back(gameObject->name); }
};

class SceneFlowTest : public ::testing::Test {
protected:
    GameHarness game;
    ManagerScene& Scenes() { return *ManagerScene::Instance(); }
    // Returns with the new scene running and the mask gone. The swap comes at 30 frames, the
    // launcher enters one later and the fade out takes 30 more, 61 in total; 1.1 s is 66.
    void ChangeSceneTo(SceneName scene) {
        Scenes().LoadScene(scene);
        game.StepSeconds(1.1);
    }
};

TEST_F(SceneFlowTest, ManagersAreMadeOnceOnFirstUseAndSurviveScenes) {
    ManagerScene* scenes = ManagerScene::Instance();
    EXPECT_EQ(ManagerScene::Instance(), scenes);
    EXPECT_EQ(scenes->gameObject->name, "ManagerScene");
    ASSERT_NE(engine::GameObject::Find("/ManagerPool"), nullptr) << "the mask comes from the effect pool";
    // The two roots are the scene manager and the effect pool it pulled in for its mask.
    EXPECT_EQ(engine::World::Get().PersistentRoots().size(), 2u);
    game.OpenScene(SceneName::Main);
    game.Step(2);
    ChangeSceneTo(SceneName::Level);
    EXPECT_EQ(ManagerScene::Instance(), scenes);
    EXPECT_EQ(engine::GameObject::Find("/MainScene"), nullptr);
    EXPECT_NE(engine::GameObject::Find("/LevelScene"), nullptr);
}

TEST_F(SceneFlowTest, SceneChangeFadesTheMaskAndAnnouncesTheEndBeforeTheNewSceneEnters) {
    game.OpenScene(SceneName::Main);
    game.Step(2);
    std::vector<std::string> events;
    // Records the scene name at the moment of the event. Reading Main there proves that the
    // announcement comes before the new launcher updates NowSceneName.
    Scenes().OnLoadSceneEnd.Subscribe(
        [&] { events.push_back(std::string("end, scene now ") + std::string(EnumName(Scenes().NowSceneName))); });
    engine::SpriteRenderer* mask = Scenes().loadSceneMask;
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->gameObject->ActiveSelf());

    Scenes().LoadScene(SceneName::Level);
    EXPECT_TRUE(mask->gameObject->ActiveSelf());
    // 15 frames are 0.25 s, half of the 0.5 s fade, so the mask must be partly transparent.
    game.Step(15);
    EXPECT_GT(mask->color.a, 0.f);
    EXPECT_LT(mask->color.a, 1.f);
    EXPECT_NE(engine::GameObject::Find("/MainScene"), nullptr) << "the old scene stays behind the mask for 0.5 s";
    // Frame 30 ends the fade: the mask is opaque, the old scene is gone and the event has been
    // raised, but the new launcher enters one frame later.
    game.Step(15);
    EXPECT_EQ(mask->color.a, 1.f);
    EXPECT_EQ(engine::GameObject::Find("/MainScene"), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"end, scene now Main"}) << "raised before the new launcher enters";
    game.Step(1);
    EXPECT_EQ(Scenes().NowSceneName, SceneName::Level);
    game.Step(30);
    EXPECT_FALSE(mask->gameObject->ActiveSelf());
    EXPECT_EQ(mask->color.a, 0.f);
}

TEST_F(SceneFlowTest, ScenesLoadByTheirStoredNames) {
    game.OpenScene(SceneName::Main);
    // Ties three spellings of a scene together: the enumerator, the stored name the engine reports
    // and the name of the root object. Each pass leaves from the scene that the previous one
    // opened.
    for (auto [scene, stored, root] : {std::tuple{SceneName::Farm, "04Farm", "/FarmScene"},
                                       std::tuple{SceneName::Editor, "05Editor", "/EditorScene"},
                                       std::tuple{SceneName::Level, "02Level", "/LevelScene"}}) {
        ChangeSceneTo(scene);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), stored);
        EXPECT_NE(engine::GameObject::Find(root), nullptr);
        EXPECT_EQ(Scenes().NowSceneName, scene);
    }
}

TEST_F(SceneFlowTest, LauncherInitialisesEveryDisplayUnderItsRootParentsFirstInactiveIncluded) {
    InitRecorder::order.clear();
    engine::SceneManager::Register("TestLevelScene", [] {
        engine::GameObject* root = engine::GameObject::Create("LevelScene");
        engine::GameObject* a = engine::GameObject::Create("A", root);
        a->AddComponent<InitRecorder>();
        engine::GameObject* b = engine::GameObject::Create("B", a);
        // Switched off before its recorder is added, to show that initialisation reaches inactive
        // objects too.
        b->SetActive(false);
        b->AddComponent<InitRecorder>();
        engine::GameObject::Create("C", root)->AddComponent<InitRecorder>();
        // Has no parent, so it lies outside the launcher's root and must be missing from the
        // recorded order.
        engine::GameObject::Create("Outside")->AddComponent<InitRecorder>();
        root->AddComponent<SceneLauncherLevel>();
    });
    engine::SceneManager::LoadScene("TestLevelScene");
    EXPECT_TRUE(InitRecorder::order.empty()) << "the enter step runs when the scene starts";
    game.Step(1);
    // A comes before its child B, and B before A's sibling C, so the walk goes down a branch
    // before moving to the next.
    EXPECT_EQ(InitRecorder::order, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(SceneFlowTest, GameSceneLevelIndexReplacesTheCurrentLevelOnlyWhenAboveZero) {
    for (auto [sceneIndex, expected] : {std::pair{0, 3}, std::pair{-2, 3}, std::pair{1, 1}}) {
        // Set again on every pass, because opening the scene may replace it. Requests of 0 and -2
        // keep 3, while 1 takes over.
        ManagerData::Instance()->dataLevel.currentLevelIndex = 3;
        game.WriteLevel(3,
                        "<LevelData><Move>5</Move><NormalItemColor>1,2</NormalItemColor><ResetItem>1*0</ResetItem>"
                        "<Goal>1*1*5</Goal><MapSize>1,2</MapSize><Map>1*0-1*0,1*0-1*0</Map></LevelData>");
        game.AskNext({.level = sceneIndex});
        game.OpenScene(SceneName::Game);
        game.Step(1);
        EXPECT_EQ(ManagerData::Instance()->dataLevel.currentLevelIndex, expected) << sceneIndex;
    }
}

TEST_F(SceneFlowTest, TheLevelAskedForAtStartOpensOnceAndTheLevelButtonsChooseAfterIt) {
    const std::string level =
        "<LevelData><Move>5</Move><NormalItemColor>1,2</NormalItemColor><ResetItem>1*0</ResetItem>"
        "<Goal>1*1*5</Goal><MapSize>1,2</MapSize><Map>1*0-1*0,1*0-1*0</Map></LevelData>";
    game.WriteLevel(2, level);
    game.WriteLevel(10, level);
    // The request has to be placed before the scene opens, as the launcher picks it up on
    // entering.
    game.AskNext({.level = 10});
    game.OpenScene(SceneName::Game);
    game.Step(1);
    ASSERT_EQ(ManagerData::Instance()->dataLevel.currentLevelIndex, 10);

    ChangeSceneTo(SceneName::Level);
    ASSERT_NE(UIMap::Current(), nullptr);
    UIMap::Current()->OpenLevel(2);
    PlayFromLevelInfo(game);
    game.StepSeconds(1.1);
    EXPECT_EQ(Scenes().NowSceneName, SceneName::Game);
    // Still reading 10 here would mean that the start request had been applied a second time, over
    // the level chosen on the map.
    EXPECT_EQ(ManagerData::Instance()->dataLevel.currentLevelIndex, 2);
}

TEST_F(SceneFlowTest, AMalformedLevelIsNotBuiltAndThePlayerGoesBackToTheLevelList) {
    game.WriteLevel(1, "<LevelData><Move>five</Move></LevelData>");
    game.OpenScene(SceneName::Game);
    // Capturing starts before the step because the level is read when the scene starts, not in
    // OpenScene.
    const engine::LogCapture log;
    game.Step(1);
    EXPECT_TRUE(log.Contains("Level001")) << log.Text();
    EXPECT_EQ(SceneLauncherBase::LevelInPlay(), nullptr) << "no level was built";
    // Enough time for the change back to the level list to complete, as in ChangeSceneTo.
    game.StepSeconds(1.1);
    EXPECT_EQ(Scenes().NowSceneName, SceneName::Level);
}

}  // namespace
