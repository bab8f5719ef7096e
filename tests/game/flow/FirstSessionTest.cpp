/*
 * Plays whole sessions through the real scenes, from a press on the title or the map to the result
 * of a level and back. Buttons are tapped on screen, and the level bot chooses the taps on the
 * board. After each press the test waits with ArriveIn or ArriveInLevel until the next scene can
 * be used, because a touch made earlier could be lost to the scene change. One test wins level 1
 * with its tutorial and goes on to level 2, the other loses a level and retries it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/SimBot.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/board/ItemBase.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/map/LevelButton.h"
#include "game/map/PanelPass.h"
#include "game/map/UIMap.h"
#include "game/match/MatchTip.h"
#include "game/match/UITipText.h"
#include "game/scenes/SceneLauncherBase.h"
#include "support/GameHarness.h"
#include "support/GoalLevel.h"
#include "support/LevelInfoPlay.h"
#include "support/TutorialView.h"

namespace {

// Collects a step's positions into a set, so that comparing them with the touchable cells does not
// depend on order.
Cells StepCells(const MatchTip& tip, int step) {
    Cells cells;
    for (const glm::ivec2 p : tip.tipItemPos[static_cast<std::size_t>(step)]) cells.insert({p.x, p.y});
    return cells;
}

// Finds a button by its object's name anywhere below the root. It returns null when there is none,
// which Press turns into a test failure.
engine::GameObject* Button(const engine::GameObject& root, const std::string& name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true))
        if (button->gameObject->name == name) return button->gameObject;
    return nullptr;
}

// Plays the first session as a player does: every press is a touch going down on a button's place
// on the screen and coming up a frame later, handled by the event system and the button.
class FirstSessionTest : public ::testing::Test {
protected:
    GameHarness game;

    static ManagerPanel& Panels() { return *ManagerPanel::Instance(); }
    static ManagerData& Data() { return *ManagerData::Instance(); }
    // Looked up afresh on each call, because every level entered has its own controller. It may be
    // called only while a level is in play.
    static MatchController& Controller() { return *SceneLauncherBase::LevelInPlay(); }

    // A failed ASSERT returns from this helper only, and the calling test carries on with its next
    // line.
    void Press(engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        game.TapObject(*button);
    }
    void PressLevel(int level) {
        SCOPED_TRACE(level);
        ASSERT_NE(UIMap::Current(), nullptr);
        LevelButton* button = UIMap::Current()->FindButton(level);
        ASSERT_NE(button, nullptr);
        Press(button->gameObject);
        // The map button only opens the level's info panel. The level starts from there.
        PlayFromLevelInfo(game);
    }
    void Press(const std::string& path) {
        SCOPED_TRACE(path);
        Press(engine::GameObject::Find(path));
    }

    // The scene has entered and the mask has faded away.
    bool ArriveIn(SceneName scene) {
        // One frame runs before the first check, so that the answer does not come from the state
        // as it was at the moment of the press.
        game.Step();
        return game.RunUntil(
            [scene] {
                const ManagerScene& scenes = *ManagerScene::Instance();
                return scenes.NowSceneName == scene && !scenes.loadSceneMask->gameObject->ActiveSelf();
            },
            3.0);
    }

    bool ArriveInLevel(int levelIndex) {
        // The order matters: the controller exists only once the game scene has been entered, and
        // the board must come to rest before it is asked whether it takes touches.
        return ArriveIn(SceneName::Game) && Data().dataLevel.currentLevelIndex == levelIndex && game.RunUntilIdle() &&
               Controller().isTouchEffective;
    }

    // The level bot's choice: the tutorial's piece while a step is shown, else the largest group.
    void PlayUntilDecided() {
        // Ends on a win as well as on a loss, so the caller checks which it was. Each tap waits
        // for the board to settle, since the next choice is made from what lies there then. The
        // limit of 100 taps stops a level that never ends.
        for (int taps = 0; !Controller().isGameOver; ++taps) {
            ASSERT_LT(taps, 100);
            const auto tap = SimBot::ChooseTap(Controller());
            ASSERT_TRUE(tap) << "no move on a board in play";
            game.TapCell(tap->x, tap->y);
            ASSERT_TRUE(game.RunUntilIdle());
        }
    }

    // Waits for the panel's buttons to have grown in, as a player waits before pressing.
    bool ButtonsShown(const PanelPass& pass) {
        // Watches the button that the test presses next. Its scale grows towards 1, and 0.95 is
        // taken as shown.
        return game.RunUntil([&pass] { return pass.button[1]->transform.localScale.x >= 0.95f; }, 10.0);
    }
};

TEST_F(FirstSessionTest, FromTheTitleThroughTheTutorialOfLevel1ToLevel2) {
    game.OpenScene(SceneName::Main);
    ASSERT_TRUE(ArriveIn(SceneName::Main));
    Press("/MainScene/Canvas/ButtonPlay");
    ASSERT_TRUE(ArriveIn(SceneName::Level));
    ASSERT_NE(UIMap::Current()->FindButton(2), nullptr);
    EXPECT_FALSE(UIMap::Current()->FindButton(2)->button->interactable) << "a new player has only level 1 open";
    PressLevel(1);
    ASSERT_TRUE(ArriveInLevel(1));

    // Each tutorial step lets only its own pieces react, and says so.
    const MatchTip& tip = *Controller().matchTip;
    ASSERT_EQ(tip.tipTotalCount, 2);
    const int moves = Controller().rules->Moves();
    for (int step = 0; step < tip.tipTotalCount; ++step) {
        SCOPED_TRACE(step);
        // While a step is shown tipIndex is already one ahead of it, so the first step, at index 0
        // in the tip's lists, has tipIndex 1.
        EXPECT_EQ(tip.tipIndex, step + 1);
        EXPECT_EQ(ShownText(*Controller().uITipText.Get()), tip.tipTextName[static_cast<std::size_t>(step)]);
        EXPECT_EQ(Touchable(Controller()), StepCells(tip, step));
        const auto tap = SimBot::ChooseTap(Controller());
        ASSERT_TRUE(tap);
        game.TapCell(tap->x, tap->y);
        ASSERT_TRUE(game.RunUntilIdle());
        // Each step costs one move like any other tap: after step 0 one move is gone, after step 1
        // two.
        EXPECT_EQ(Controller().rules->Moves(), moves - step - 1);
    }
    EXPECT_EQ(ShownText(*Controller().uITipText.Get()), "");
    EXPECT_EQ(Touchable(Controller()).size(), 49u) << "after the tutorial the whole board plays";

    PlayUntilDecided();
    ASSERT_TRUE(game.RunUntil([] { return Panels().IsTop(PanelType::PanelPass); }, 20.0)) << "a first level is won";
    PanelPass& pass = *Panels().TopPanel()->GetComponent<PanelPass>();
    ASSERT_TRUE(ButtonsShown(pass));
    // The panel's star count is compared with a fixed constant. The stars really earned are
    // checked below, between the saved level data and the rules.
    EXPECT_EQ(pass.starCount, PanelPass::kShownStars);
    EXPECT_EQ(pass.scoreValue, Controller().rules->Score());
    EXPECT_EQ(Data().dataLevel.GetLevelScore(1), pass.scoreValue);
    EXPECT_GE(Data().dataLevel.GetLevelStarCount(1), 1);
    EXPECT_EQ(Data().dataLevel.GetLevelStarCount(1), Controller().rules->Stars());
    EXPECT_TRUE(Data().dataLevel.GetLevelUnlock(2));

    // Read while level 1 is still at hand. A new player's star counter starts empty, so it must
    // end at exactly this number once the stars have flown in.
    const int earned = Data().dataLevel.GetLevelStarCount(1);
    Press(pass.button[1]);
    ASSERT_TRUE(ArriveIn(SceneName::Level));
    EXPECT_EQ(UIMap::Current()->openedMaxLevel, 2);
    EXPECT_FALSE(engine::EventSystem::InputEnabled()) << "the map takes no touch while level 2 unlocks";
    ASSERT_TRUE(game.RunUntil([earned] { return Data().dataBonus.GetStarBonusStarCount() == earned; }, 5.0))
        << "the stars of level 1 fly to the star counter";
    // No level button is pressed here: the info panel of level 2 has to open without the player's
    // help, or this step fails.
    PlayFromLevelInfo(game);
    ASSERT_TRUE(ArriveInLevel(2)) << "then the map offers level 2 by itself";
    EXPECT_EQ(Controller().matchTip->tipIndex, MatchTip::kNoTutorial);
    const auto tap = SimBot::ChooseTap(Controller());
    ASSERT_TRUE(tap);
    game.TapCell(tap->x, tap->y);
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(Controller().rules->Moves(), Controller().matchMap->moveValue - 1);
}

TEST_F(FirstSessionTest, ALostLevelCostsALifeAndCanBeTriedAgain) {
    // Replaces level 1 before any scene opens with one that has a single move, too few for its
    // goal, so the first tap decides it.
    game.WriteLevel(1, GoalLevel("1*1*500", 1));
    game.OpenScene(SceneName::Level);
    ASSERT_TRUE(ArriveIn(SceneName::Level));
    // Read before the level is entered, so the later checks hold whether the life is taken at the
    // start or at the loss.
    const int lives = Data().dataLife.GetLifeValue();
    PressLevel(1);
    ASSERT_TRUE(ArriveInLevel(1));

    PlayUntilDecided();
    // Running out of moves brings the offer of more moves first. The level counts as failed only
    // when the offer is closed, and so the fail panel is awaited after that press.
    ASSERT_TRUE(game.RunUntil([] { return Panels().IsTop(PanelType::PanelAddMove); }, 5.0));
    game.StepSeconds(1.0);
    Press(Button(*Panels().TopPanel()->gameObject, "ButtonClose"));
    ASSERT_TRUE(game.RunUntil([] { return Panels().IsTop(PanelType::PanelFail); }, 5.0));
    EXPECT_EQ(Data().dataLife.GetLifeValue(), lives - 1);
    EXPECT_FALSE(Data().dataLevel.GetLevelUnlock(2));
    game.StepSeconds(1.0);
    Press(Button(*Panels().TopPanel()->gameObject, "ButtonRetry"));

    ASSERT_TRUE(ArriveIn(SceneName::Level));
    // After a retry the map opens the info panel by itself, so the level is not pressed again.
    PlayFromLevelInfo(game);
    ASSERT_TRUE(ArriveInLevel(1)) << "retry goes back through the map to the same level";
    EXPECT_EQ(Controller().rules->Moves(), 1) << "the level starts afresh";
    EXPECT_EQ(Data().dataLife.GetLifeValue(), lives - 1) << "trying again costs nothing more";
}

}  // namespace
