/*
 * Makes saving fail on a full disk and checks that the player sees one notice, in the chosen
 * language, and no second one later. StoreDisk switches the failure on and off, and changes of
 * gold trigger the saves.
 */
#include "game/ui/UISaveFailure.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"
#include "game/data/ManagerData.h"
#include "game/types/SceneName.h"
#include "support/GameHarness.h"
#include "support/StoreDisk.h"

namespace {

class UISaveFailureTest : public testing::Test {
protected:
    UISaveFailureTest() {
        ManagerData::Instance()->dataLanguage.SetLanguage(LanguageType::German);
        game.OpenScene(SceneName::Level);
        game.Step(2);
    }
    static engine::GameObject* Notice() { return engine::GameObject::Find("/UISaveFailure"); }
    // Counts scene and persistent roots alike, since the notice outlives a change of scene and a
    // lookup by path would not reveal a duplicate.
    static int Notices() {
        int count = 0;
        const engine::World& world = engine::World::Get();
        for (const auto* roots : {&world.SceneRoots(), &world.PersistentRoots()})
            for (const auto& root : *roots) count += root->name == "UISaveFailure";
        return count;
    }

    // Declared before the game so that it is built first and destroyed last.
    StoreDisk disk;
    GameHarness game;
};

TEST_F(UISaveFailureTest, ThePlayerIsToldOnceInTheirLanguageThatProgressCannotBeSaved) {
    EXPECT_EQ(Notice(), nullptr);
    disk.SetFull(true);
    testing::internal::CaptureStderr();
    // Ten failed saves in a row must still give a single notice.
    for (int i = 0; i < 10; ++i) ManagerData::Instance()->dataGold.ChangeGoldValue(1);
    game.Step(2);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->GetComponentInChildren<engine::Text>()->text, "Dein Fortschritt kann nicht gespeichert werden");

    // It stays across a change of scene, then goes; failures after it, even after a recovery, tell
    // the player nothing new.
    game.OpenScene(SceneName::Main);
    game.StepSeconds(1.0);
    EXPECT_EQ(Notices(), 1);
    disk.SetFull(false);
    ManagerData::Instance()->dataGold.ChangeGoldValue(1);
    disk.SetFull(true);
    ManagerData::Instance()->dataGold.ChangeGoldValue(1);
    game.StepSeconds(UISaveFailure::kShowTime);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Notices(), 0);
}

}  // namespace
