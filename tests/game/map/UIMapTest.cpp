/*
 * Opens the level map on prepared save data and checks its scrolling, its frontier and what it
 * does by itself on arrival. The map is built from a few slices reused at different heights, so
 * the scrolling tests call ExpectMapWhole after each move to compare slices and button numbers
 * with the scroll distance. The other tests follow one order: unlock levels and set stars, hand
 * over a request with AskNext if one is wanted, open the map, then let time run. Enabled input
 * serves as the sign that the map has finished its own sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/services/HostConsole.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/PanelBase.h"
#include "game/map/LevelButton.h"
#include "game/map/MapPath.h"
#include "game/map/MapSlice.h"
#include "game/map/PanelFail.h"
#include "game/map/UIMap.h"
#include "support/GameHarness.h"
#include "support/LevelInfoPlay.h"

namespace {

class UIMapTest : public ::testing::Test {
protected:
    GameHarness game;

    static DataLevel& Levels() { return ManagerData::Instance()->dataLevel; }
    static UIMap& Map() { return *UIMap::Current(); }
    static float ViewHeight() { return Map().scrollView->GetComponent<engine::RectTransform>()->Size().y; }

    // Level 1 is open without this, so the loop starts at 2, and a `last` below 2 changes nothing.
    static void UnlockTo(int last) {
        for (int level = 2; level <= last; ++level) Levels().SetLevelUnlock(level, true);
    }
    // Set levels, stars and requests before calling this, because the map acts on them as it
    // opens. The assertion only leaves this helper, so the calling test goes on after a failure.
    void OpenMap() {
        game.OpenScene(SceneName::Level);
        game.Step(2);
        ASSERT_NE(UIMap::Current(), nullptr);
    }
    // The 1.1 s cover the scene change, so callers may use the new scene right afterwards.
    void ChangeSceneTo(SceneName scene) {
        ManagerScene::Instance()->LoadScene(scene);
        game.StepSeconds(1.1);
    }

    // The slices leave no gap over the screen, and every button stands where its number belongs.
    static void ExpectMapWhole() {
        const float bottom = Map().ScrollDistance(), top = bottom + ViewHeight();
        std::vector<std::pair<float, float>> spans;
        for (const MapSlice* slice : Map().mapSlice) {
            const auto* rect = slice->GetComponent<engine::RectTransform>();
            spans.emplace_back(rect->anchoredPosition.y, rect->anchoredPosition.y + rect->Size().y);
            for (std::size_t j = 0; j < slice->levelButton.size(); ++j) {
                const LevelButton& button = *slice->levelButton[j];
                // A slice keeps its buttons and gets new numbers from mapIndex, the cycle it
                // stands in. With 71 levels to a cycle, the button that is level 1 in cycle 0 is
                // level 72 in cycle 1.
                ASSERT_EQ(button.levelIndex,
                          static_cast<int>(j) + slice->startIndex + slice->mapIndex * MapSlice::totalLevelButtonCount);
                const float standsAt =
                    rect->anchoredPosition.y + button.GetComponent<engine::RectTransform>()->anchoredPosition.y;
                ASSERT_NEAR(standsAt, UIMap::LevelPoint(button.levelIndex).y, 0.5f) << "level " << button.levelIndex;
                // Slices also stand below level 1 and above the last level, where the formula
                // gives numbers that are no levels; those buttons have to be hidden.
                ASSERT_EQ(button.gameObject->ActiveSelf(),
                          button.levelIndex >= 1 && button.levelIndex <= DataLevel::levelIndexMax);
            }
        }
        // The order in mapSlice is not the order of height, so sort before sweeping upward. With
        // the screen's bottom at 100 and spans 0 to 1800 and 1800 to 3600, `covered` goes 100,
        // 1800, 3600. A span starting at 1900 instead would be skipped, leaving `covered` at 1800
        // and showing the gap. The 0.01 absorbs rounding where slices meet.
        std::sort(spans.begin(), spans.end());
        float covered = bottom;
        for (const auto& [from, to] : spans)
            if (from <= covered + 0.01f) covered = std::max(covered, to);
        EXPECT_GE(covered, top) << "a gap above " << covered << " at scroll " << bottom;
    }
};

TEST_F(UIMapTest, EveryScrollPositionIsCoveredBySlicesNumberedByWhereTheyStand) {
    OpenMap();
    const float cycle = static_cast<float>(MapPath::kCycleHeight);
    // Values lie close on either side of 1800, of a point 1813 below the cycle's top and of the
    // seam between two cycles, and then further up in later cycles, where slices have to change
    // place and number.
    for (const float distance : {0.f, 1.f, 1799.f, 1801.f, cycle / 2, cycle - 1814.f, cycle - 1812.f, cycle - 1.f,
                                 cycle, cycle + 0.5f, 2 * cycle + 3600.f, 4 * cycle + 7199.f, 5 * cycle - 0.25f}) {
        SCOPED_TRACE(distance);
        Map().SetScrollDistance(distance);
        EXPECT_FLOAT_EQ(Map().ScrollDistance(), distance);
        ExpectMapWhole();
    }
}

TEST_F(UIMapTest, TheScrollStopsAtLevel1AndAtLevel400) {
    OpenMap();
    // Requests outside the range are clamped to its ends and not refused: -800 gives 0 here, and
    // 1e7 below gives MaxScrollDistance.
    Map().SetScrollDistance(-800.f);
    EXPECT_EQ(Map().ScrollDistance(), 0.f);
    ExpectMapWhole();
    EXPECT_EQ(Map().mapSlice[2]->mapIndex, -1) << "below level 1 the top slice of the cycle before shows, empty";

    Map().SetScrollDistance(1e7f);
    EXPECT_FLOAT_EQ(Map().ScrollDistance(), Map().MaxScrollDistance());
    ExpectMapWhole();
    ASSERT_NE(Map().FindButton(400), nullptr);
    EXPECT_EQ(Map().FindButton(401), nullptr) << "buttons above the last level are hidden";
    EXPECT_LT(UIMap::LevelPoint(400).y, Map().ScrollDistance() + ViewHeight());
}

TEST_F(UIMapTest, ScrollingToALevelShowsItsButtonInItsCycle) {
    OpenMap();
    // Besides both ends of the map these are the seams between cycles: 71, 142 and 355 are the
    // last levels of a cycle, and 72, 143 and 356 the first of the next.
    for (const int level : {1, 2, 71, 72, 142, 143, 250, 355, 356, 400}) {
        SCOPED_TRACE(level);
        Map().ScrollToLevel(level);
        ExpectMapWhole();
        const LevelButton* button = Map().FindButton(level);
        ASSERT_NE(button, nullptr);
        // The height of the level above the bottom edge of the view; between 0 and the view's
        // height it is on screen.
        const float y = UIMap::LevelPoint(level).y - Map().ScrollDistance();
        EXPECT_GT(y, 0.f);
        EXPECT_LT(y, ViewHeight());
    }
}

TEST_F(UIMapTest, FlingsPastSeveralCyclesNeverOpenAGap) {
    OpenMap();
    engine::Canvas::LayoutAll();
    float farthest = 0.f;
    // Stops as soon as two full cycles have been passed; twelve flings are the upper bound, and
    // the check at the end fails if they did not get that far.
    for (int fling = 0; fling < 12 && farthest <= 2 * MapPath::kCycleHeight; ++fling) {
        const glm::vec2 start{360.f, 200.f};
        engine::Input::SetTouch(true, start);
        game.Step();
        // Downward strokes pull the higher levels into view.
        for (int frame = 1; frame <= 5; ++frame) {
            // Five frames of 180 units each carry the finger 900 units, and letting go while it
            // moves leaves the content with speed of its own.
            engine::Input::MoveTouch(start + glm::vec2(0.f, 180.f * static_cast<float>(frame)));
            game.Step();
        }
        engine::Input::SetTouch(false, start + glm::vec2(0.f, 900.f));
        game.Step();
        ASSERT_LT(Map().scrollView->Velocity(), 0.f) << "the content glides on down";
        for (int frame = 0; frame < 30; ++frame) {
            game.Step();
            farthest = std::max(farthest, Map().ScrollDistance());
            ExpectMapWhole();
            // An ASSERT inside ExpectMapWhole returns from that helper alone, so without this line
            // one broken frame would be reported again for all that follow.
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(farthest, 2 * MapPath::kCycleHeight);
}

TEST_F(UIMapTest, TheMapOpensAtTheFrontierWithTheAvatarOnIt) {
    struct Case {
        std::vector<int> unlocked;
        int frontier;
    };
    // The frontier is the last level of the unbroken run from level 1. With 2 to 5, 7 and 8 open,
    // the gap at 6 holds it at 5; with 401 alone open it stays at 1.
    const std::vector<Case> cases{{{}, 1}, {{2, 3, 4, 5, 7, 8}, 5}, {{401}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frontier);
        // Unlocks are kept between cases, so all of them are taken back first, 401 included.
        for (int level = 2; level <= 401; ++level) Levels().SetLevelUnlock(level, false);
        for (const int level : c.unlocked) Levels().SetLevelUnlock(level, true);
        OpenMap();
        EXPECT_EQ(Map().openedMaxLevel, c.frontier);
        EXPECT_EQ(Map().avatar->anchoredPosition.x, UIMap::LevelPoint(c.frontier).x);
        ASSERT_NE(Map().FindButton(c.frontier), nullptr);
        EXPECT_TRUE(Map().FindButton(c.frontier)->button->interactable);
        EXPECT_TRUE(engine::EventSystem::InputEnabled()) << "nothing to show: touches come back at once";
    }
}

TEST_F(UIMapTest, WithEveryLevelOpenTheFrontierIsTheLastLevel) {
    // Winning a level opens the one after it, so 401 can be set although the map has no such
    // level. The frontier must stop at 400.
    UnlockTo(401);
    OpenMap();
    EXPECT_EQ(Map().openedMaxLevel, 400);
    ASSERT_NE(Map().FindButton(400), nullptr);
    EXPECT_NEAR(Map().avatar->anchoredPosition.y, UIMap::LevelPoint(400).y, 100.f);
}

TEST_F(UIMapTest, ComingBackFromALevelShowsTheMapWhereItWasLeft) {
    UnlockTo(251);
    OpenMap();
    EXPECT_NEAR(UIMap::LevelPoint(251).y - Map().ScrollDistance(), ViewHeight() * 0.42f, 1.f) << "frontier";
    // Level 9 is far below the frontier at 251, so the distance kept here can only come back if
    // the map remembers it; opening at the frontier again would give a very different one.
    Map().ScrollToLevel(9);
    const float left = Map().ScrollDistance();
    Map().FindButton(9)->ShowLevelPanel();
    PlayFromLevelInfo(game);
    game.StepSeconds(1.1);
    ASSERT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Game);
    EXPECT_EQ(Levels().currentLevelIndex, 9);

    ChangeSceneTo(SceneName::Level);
    EXPECT_FLOAT_EQ(Map().ScrollDistance(), left);
    ExpectMapWhole();
}

TEST_F(UIMapTest, NextOpensTheFrontierAfterTheMapHasShownIt) {
    UnlockTo(8);
    // Level 4 differs from the frontier, 8, so the index checked at the end tells which of the two
    // was opened.
    Levels().currentLevelIndex = 4;  // level 3 replayed, its next button pressed
    game.AskNext({.mapNext = true});
    OpenMap();
    EXPECT_FALSE(engine::EventSystem::InputEnabled());
    game.StepSeconds(1.3);
    EXPECT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Level) << "the map is shown for 1.5 s first";
    PlayFromLevelInfo(game);
    game.StepSeconds(1.1);
    EXPECT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Game);
    EXPECT_EQ(Levels().currentLevelIndex, 8) << "the frontier, not the level after the one played";
    EXPECT_TRUE(engine::EventSystem::InputEnabled());
}

TEST_F(UIMapTest, RetryReopensTheFailedLevelOnceAndTheFlagIsNotLeftForALaterVisit) {
    UnlockTo(8);
    // No button is pressed on the map in this test: the request alone has to bring up level 3,
    // although the frontier is 8.
    Levels().currentLevelIndex = 3;
    game.AskNext({.mapRetry = true});
    OpenMap();
    PlayFromLevelInfo(game);
    game.StepSeconds(1.1);
    EXPECT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Game);
    EXPECT_EQ(Levels().currentLevelIndex, 3);

    ChangeSceneTo(SceneName::Level);
    game.StepSeconds(2.0);
    EXPECT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Level) << "a second visit opens nothing by itself";
}

TEST_F(UIMapTest, ARatingAskedForComesFirstAndClosingItMovesOnAsAskedBefore) {
    struct Case {
        const char* name;
        bool next;
        bool starsToCollect;
    };
    // The stars in the second case give the map something to collect before the prompt, and the
    // request to move on has to outlast both. The last case asks for the rating alone, so closing
    // it must open nothing.
    for (const Case c : {Case{"moving on", true, false}, Case{"moving on after the stars", true, true},
                         Case{"staying", false, false}}) {
        SCOPED_TRACE(c.name);
        UnlockTo(3);
        Levels().SetLevelStarCount(2, c.starsToCollect ? 1 : 0);
        game.AskNext({.mapNext = c.next, .mapRate = true});
        OpenMap();
        ASSERT_TRUE(game.RunUntil([] { return ManagerPanel::Instance()->IsTop(PanelType::PanelRate); }, 5.0));
        EXPECT_TRUE(engine::EventSystem::InputEnabled()) << "the rating prompt takes touches";
        // Two seconds exceed the 1.5 s the map is shown before it moves on, so a prompt that did
        // not hold the move back would be caught here.
        game.StepSeconds(2.0);
        EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelRate)) << "it waits for the player";
        ManagerPanel::Instance()->TopPanel()->ButtonExit();
        game.StepSeconds(1.0);
        EXPECT_EQ(ManagerPanel::Instance()->IsTop(PanelType::PanelLevelInfo), c.next);
        if (c.next) {
            EXPECT_EQ(Levels().currentLevelIndex, 3) << "the next level's information";
        }
        EXPECT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Level);
        // Leaving for another scene makes the next case open the map anew, with its own request.
        ChangeSceneTo(SceneName::Main);
    }
}

TEST_F(UIMapTest, AFlagRaisedWhileStarsAreCollectedIsNotLeftForALaterVisit) {
    UnlockTo(6);
    // Level 5 holds one star that has not been collected, so this visit has a flight to show as
    // well as a retry request to deal with.
    Levels().SetLevelStarCount(5, 1);
    game.AskNext({.mapRetry = true});
    OpenMap();
    ASSERT_TRUE(game.RunUntil([] { return engine::EventSystem::InputEnabled(); }, 5.0));
    EXPECT_EQ(ManagerData::Instance()->dataBonus.GetStarBonusStarCount(), 1);

    ChangeSceneTo(SceneName::Main);
    ChangeSceneTo(SceneName::Level);
    game.StepSeconds(2.0);
    EXPECT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Level);
}

TEST_F(UIMapTest, UnlockingMovesTheAvatarFromThePassedLevelToTheNewOne) {
    UnlockTo(6);
    game.AskNext({.mapUnlockLevel = true});
    OpenMap();
    // Level 6 is the newly opened frontier, so the avatar starts one level back, on 5. Its button
    // takes no presses until the sequence has ended.
    EXPECT_EQ(Map().avatar->anchoredPosition.x, UIMap::LevelPoint(5).x) << "the avatar starts on the passed level";
    EXPECT_FALSE(Map().FindButton(6)->button->interactable) << "the new level opens only at the end";
    ASSERT_TRUE(game.RunUntil([] { return Map().FindButton(6)->button->interactable; }, 3.0));
    EXPECT_NEAR(Map().avatar->anchoredPosition.x, UIMap::LevelPoint(6).x, 0.5f);
}

TEST_F(UIMapTest, AnUnlockAtTheFirstLevelOfACycleFindsThePassedLevelInTheCycleBefore) {
    // Level 72 is the first of the second cycle and the passed level, 71, the last of the first.
    // The avatar's start therefore has to be worked out from the other cycle, not from the slice
    // that holds the new button.
    UnlockTo(72);
    game.AskNext({.mapUnlockLevel = true});
    OpenMap();
    EXPECT_EQ(Map().avatar->anchoredPosition.x, UIMap::LevelPoint(71).x);
    ASSERT_TRUE(game.RunUntil([] { return Map().FindButton(72)->button->interactable; }, 3.0));
    EXPECT_NEAR(Map().avatar->anchoredPosition.x, UIMap::LevelPoint(72).x, 0.5f);
}

TEST_F(UIMapTest, AStarCountsTheMomentItsFlightStartsSoAGameClosedMidFlightKeepsIt) {
    UnlockTo(2);
    Levels().SetLevelStarCount(1, 3);
    OpenMap();
    const DataBonus& bonus = ManagerData::Instance()->dataBonus;
    // Stars are numbered from 0, so 2 is the third. The wait ends as soon as its state is stored,
    // with the other two still to fly.
    ASSERT_TRUE(game.RunUntil([] { return Levels().GetStarCollectState(1, 2); }, 5.0)) << "the highest star first";
    EXPECT_FALSE(Levels().GetStarCollectState(1, 1));
    EXPECT_EQ(bonus.GetStarBonusStarCount(), 1);

    game.Restart();
    // The manager is fetched again, because `bonus` was taken from the game before the restart.
    // One star is already stored, and the two still uncollected bring the count to 3 on the next
    // visit.
    EXPECT_EQ(ManagerData::Instance()->dataBonus.GetStarBonusStarCount(), 1);
    OpenMap();
    ASSERT_TRUE(game.RunUntil([] { return engine::EventSystem::InputEnabled(); }, 5.0));
    EXPECT_EQ(ManagerData::Instance()->dataBonus.GetStarBonusStarCount(), 3) << "each star counted once";
    for (int star = 0; star < 3; ++star) EXPECT_TRUE(Levels().GetStarCollectState(1, star));
}

TEST_F(UIMapTest, TheConsolePassesLevelsAndShowsTheMapAgain) {
    OpenMap();
    // A bare command, levels outside 1 to 400, more than three stars, a word for a number and one
    // argument too many: each must be refused without unlocking anything.
    for (const char* bad : {"pass", "pass 0", "pass 401", "pass 5 4", "pass five", "pass 5 2 1"}) {
        SCOPED_TRACE(bad);
        engine::HostConsole::Run(bad);
        EXPECT_FALSE(Levels().GetLevelUnlock(2));
    }
    // Passing 250 makes 251 the frontier. Level 249's stars are marked as collected and level
    // 250's are left to fly, so the counter ends at 2, from level 250 alone.
    engine::HostConsole::Run("pass 250 2");
    EXPECT_EQ(Levels().GetLevelStarCount(250), 2);
    EXPECT_TRUE(Levels().GetStarCollectState(249, 1));
    EXPECT_FALSE(Levels().GetStarCollectState(250, 1)) << "the last level's stars fly on the map";
    game.StepSeconds(1.2);
    EXPECT_EQ(Map().openedMaxLevel, 251);
    ASSERT_NE(Map().FindButton(251), nullptr);
    EXPECT_FALSE(Map().FindButton(251)->button->interactable) << "level 251 is unlocking";
    ASSERT_TRUE(game.RunUntil([] { return engine::EventSystem::InputEnabled(); }, 6.0));
    EXPECT_EQ(ManagerData::Instance()->dataBonus.GetStarBonusStarCount(), 2);
}

TEST_F(UIMapTest, RetryInTheEditorLeavesNoFlagForTheMap) {
    game.OpenScene(SceneName::Editor);
    game.Step(2);
    // The scene name is set by hand before the button is pressed, so that the retry finds itself
    // in the editor. The panel sits on a bare object, since only its button handler is needed.
    ManagerScene::Instance()->NowSceneName = SceneName::Editor;
    engine::GameObject holder("Holder");
    holder.AddComponent<PanelFail>()->ButtonRetry(true);
    game.StepSeconds(ManagerScene::kFadeTime + 0.1);
    EXPECT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Editor);
    EXPECT_FALSE(ManagerScene::Instance()->Request().mapRetry);
}

TEST_F(UIMapTest, TheIconsDownTheSidesStandClearOfTheRoadWhereverItScrolls) {
    UnlockTo(DataLevel::levelIndexMax);
    OpenMap();
    // A button's half width, with the stars that crown a won level.
    constexpr float kButtonReach = 60.f;
    // The farthest any level reaches sideways from the centre line. Scrolling moves the road only
    // up and down, so one value holds for all scroll positions.
    float roadReach = 0.f;
    for (int level = 1; level <= DataLevel::levelIndexMax; ++level)
        roadReach = std::max(roadReach, std::abs(UIMap::LevelPoint(level).x) + kButtonReach);
    for (const char* icon : {"UIIconDaily", "UIIconPiggyBank", "UIIconFarm", "FlyVideo", "UIMagicWandGiftIcon",
                             "UIMonsterGift", "UIMoreGame", "UIVideo"}) {
        const engine::GameObject* root = engine::GameObject::Find(std::string("/LevelScene/Canvas/") + icon);
        ASSERT_NE(root, nullptr) << icon;
        for (const auto* rect : root->GetComponentsInChildren<engine::RectTransform>(true)) {
            // In UI units from the screen's centre line: the canvas is 720 units wide, 0.01 world units each.
            const float centre = rect->transform().GetPosition().x * 100.f;
            // The world scale is multiplied by 100 to get back to UI units. A width of 80 at scale
            // 0.01 gives a half width of 40, so an icon centred at 3.1 world units, or 310, has
            // its inner edge at 270.
            const float half = rect->Size().x * rect->transform().GetLossyScale().x * 100.f / 2.f;
            EXPECT_GT(std::abs(centre) - half, roadReach) << rect->gameObject->name << " of " << icon;
        }
    }
}

}  // namespace
