/*
 * Checks which group the board hints at, when that hint glows, and what becomes of a board without
 * a move. Rows of text become a board, where a digit is a piece's colour, L a bomb and a dot a
 * gap. The controller keeps the hinted pieces in tipList, and their tipLight shows whether the
 * hint is glowing at the moment. Time passes only when the harness is stepped, so the tests look
 * shortly before and shortly after each expected moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/services/Host.h"
#include "game/board/ItemBase.h"
#include "game/board/ItemNormal.h"
#include "game/board/SlotBase.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/scenes/SceneLauncherBase.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// A set makes the comparison independent of the order in which the search collected the pieces.
Cells PositionsOf(const std::vector<ItemBase*>& items) {
    Cells cells;
    for (const ItemBase* item : items) cells.insert({item->X, item->Y});
    return cells;
}

// A multiset keeps how many pieces each colour has but not where they lie, which is what a shuffle
// must preserve. Pieces of other types are left out.
std::multiset<int> ColoursOf(const MatchController& controller) {
    std::multiset<int> colours;
    for (const ItemBase* item : controller.itemList)
        if (item->ItemType == ItemType::ItemNormal) colours.insert(item->Value);
    return colours;
}

// Only an ItemNormal can glow here: for another type the cast gives null and the answer is false.
bool Glows(const ItemBase* item) {
    const auto* normal = dynamic_cast<const ItemNormal*>(item);
    return normal && normal->tipLight->ActiveSelf();
}

// The backgrounds below have no two touching pieces of one colour; 5 and 6 draw the groups.
struct HintCase {
    const char* name;
    std::vector<std::string> rows;
    Cells hinted;
};

class HintChoiceTest : public ::testing::TestWithParam<HintCase> {
protected:
    GameHarness game;
};

TEST_P(HintChoiceTest, TheHintIsTheLargestGroupFoundLastBeforeAnyBombPair) {
    const MatchController& controller = OpenBoard(game, GetParam().rows);
    EXPECT_EQ(PositionsOf(controller.tipList), GetParam().hinted);
    // The search for a hint must not leave its groups behind as a match to be played.
    EXPECT_TRUE(controller.matchList.empty());
}

// Four 5s beat the three 6s found later, but four 6s replace four 5s, so an equal size is enough
// to take over. In the bomb case the pair of 5s in the top row is found before the two bombs end
// the search, so the larger group of 6s below is never considered. A single bomb gives no hint.
INSTANTIATE_TEST_SUITE_P(
    Boards, HintChoiceTest,
    ::testing::Values(
        HintCase{"LargerGroupFirst", {"55551", "34123", "12341", "66634"}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        HintCase{"EqualGroupsGoToTheLaterOne", {"55551", "34123", "12341", "66663"}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}},
        HintCase{"ABombPairEndsTheSearch", {"12355", "LL412", "12341", "66663"}, {{0, 3}, {0, 4}}},
        HintCase{"ALonePieceIsNoHint", {"L2341", "34123"}, {}}),
    [](const testing::TestParamInfo<HintCase>& param) { return param.param.name; });

class HintShuffleTest : public ::testing::Test {
protected:
    GameHarness game;
};

// A press that makes no move stops the hint, and the same hint comes back ten and twenty seconds
// after it, as after any press.
TEST_F(HintShuffleTest, AfterAPressThatIsNoMoveTheHintComesBackTenSecondsLater) {
    struct Case {
        const char* name;
        std::function<void()> press;
        // The idle clock runs while the board takes touches: a refused piece holds them for its shake.
        double heldAfterPress = 0.0;
    };
    const Case cases[] = {
        {"a lone piece", [this] { game.TapCell(1, 0); }, 0.5},
        {"the backdrop beside the board",
         [this] {
             // The touch is held for one frame and released in the next, so that the game sees
             // both the press and its end.
             engine::Input::SetTouch(true, {360.f, 385.f});
             game.Step();
             engine::Input::SetTouch(false, {360.f, 385.f});
             game.Step();
         }},
        {"the settings button, closed again",
         [this] {
             game.TapObject(*engine::GameObject::Find("/GameScene/Canvas/ButtonSetting"));
             ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelSetting));
             ManagerPanel::Instance()->ExitPanel();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchController& controller = OpenBoard(game, {"55551", "34123", "12341", "66634"});
        ASSERT_TRUE(game.RunUntilIdle());
        // A copy, because the controller's own list is compared with it after the press.
        const std::vector<ItemBase*> hinted = controller.tipList;
        ASSERT_EQ(hinted.size(), 4u);
        // Looks at 9.8 and then at 10.2 seconds, on either side of the tenth second.
        game.StepSeconds(9.8);
        EXPECT_FALSE(std::any_of(hinted.begin(), hinted.end(), Glows));
        game.StepSeconds(0.4);
        EXPECT_TRUE(std::all_of(hinted.begin(), hinted.end(), Glows));

        c.press();
        EXPECT_FALSE(std::any_of(hinted.begin(), hinted.end(), Glows));
        // The press restarts the idle clock but does not search for a new hint.
        EXPECT_LT(controller.tipTimer, 0.1f);
        EXPECT_EQ(controller.tipList, hinted);
        // Quiet until ten seconds after the press, then until twenty.
        for (const double quiet : {9.8 + c.heldAfterPress, 9.6}) {
            SCOPED_TRACE("quiet for " + std::to_string(quiet) + " s more");
            // Without a hold the checks fall at 9.8, 10.2, 19.8 and 20.2 seconds after the press;
            // the second wait is 9.6 because 0.4 has already gone by. A refused piece shifts all
            // four by its half second. The glow must also have gone out by itself before the
            // second round.
            game.StepSeconds(quiet);
            EXPECT_FALSE(std::any_of(hinted.begin(), hinted.end(), Glows));
            game.StepSeconds(0.4);
            EXPECT_TRUE(std::all_of(hinted.begin(), hinted.end(), Glows));
        }
        EXPECT_EQ(controller.rules->Moves(), 20) << "the press made no move";
    }
}

TEST_F(HintShuffleTest, ABoardWithoutAMoveIsShuffledIntoOneWithTheSamePieces) {
    const std::vector<std::string> rows = {"12341", "34123", "12341", "34123", "12341"};
    // No two equal digits touch in these rows, so the board has to be shuffled on opening. A
    // single frame is stepped so that the result is seen before the pieces have glided.
    game.WriteLevel(1, BoardLevel(rows));
    game.OpenScene(SceneName::Game);
    game.Step(1);
    MatchController& controller = *SceneLauncherBase::LevelInPlay();

    std::multiset<int> before;
    for (const std::string& row : rows)
        for (char c : row) before.insert(c - '0');
    EXPECT_EQ(ColoursOf(controller), before);
    EXPECT_TRUE(controller.HaveMatchItem());
    for (int x = 0; x < controller.itemList.Rows(); ++x) {
        for (int y = 0; y < controller.itemList.Columns(); ++y) {
            const ItemBase* item = controller.itemList(x, y);
            // A shuffled piece has its place recorded three times, in the list, in its own X and
            // Y, and in the slot it hangs under. All three must agree.
            EXPECT_EQ(std::pair(item->X, item->Y), std::pair(x, y));
            EXPECT_EQ(item->gameObject->Parent(), controller.slotList(x, y)->gameObject);
        }
    }

    // The pieces glide to their new cells, then the new board gets its previews and hint.
    game.StepSeconds(0.6);
    // Positions are relative to the slot, so near zero means that the piece has arrived at its
    // cell.
    for (const ItemBase* item : controller.itemList) EXPECT_LT(glm::length(item->transform().localPosition), 1e-3f);
    EXPECT_GE(controller.tipList.size(), 2u);
    EXPECT_FALSE(controller.isGameOver);
}

struct StuckCase {
    const char* name;
    std::vector<std::string> rows;
    // A pre-level line bomb lands during the opening: a move after all.
    bool preLevelBomb = false;
};

class StuckBoardTest : public ::testing::TestWithParam<StuckCase> {
protected:
    GameHarness game;
};

// The level is entered and opens as any other; the board that no shuffle gives a move is lost once,
// when the opening hands it to the player, unless the opening's own bombs gave it one.
TEST_P(StuckBoardTest, ABoardThatCanNeitherBePlayedNorShuffledEndsTheLevelOnceAfterItsOpening) {
    // The sent messages are kept outside the test's own harness, so those of earlier tests have to
    // be cleared before counting.
    engine::Host::ClearSentMessages();
    const int lives = ManagerData::Instance()->dataLife.GetLifeValue();
    if (GetParam().preLevelBomb) {
        // The bomb must be both in stock and asked for before the board opens, as it is dropped
        // during the opening.
        ManagerData::Instance()->dataTool.ChangeToolValue(MatchController::kFirstLevelTool, 1);
        game.AskNext({.preLevelTools = {true, false, false}});
    }
    MatchController& controller = OpenBoard(game, GetParam().rows);
    // A reference to the live list, so the counts further down include messages sent after this
    // line.
    const std::vector<int>& sent = engine::Host::SentMessages();
    game.StepSeconds(2.8);
    EXPECT_FALSE(controller.isGameOver) << "the opening runs first";
    EXPECT_FALSE(ManagerPanel::Instance()->IsTop(PanelType::PanelFail));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 40001), 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 20001), 1) << "the level is entered";

    game.StepSeconds(10.0);
    const bool lost = !GetParam().preLevelBomb;
    EXPECT_EQ(controller.isGameOver, lost);
    EXPECT_EQ(ManagerPanel::Instance()->IsTop(PanelType::PanelFail), lost);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 40001), lost ? 1 : 0);
    // When the level is not lost, 40001 is absent and its search gives the end of the list, which
    // the position of 20001 still precedes. The check thus holds for both outcomes.
    EXPECT_LT(std::find(sent.begin(), sent.end(), 20001), std::find(sent.begin(), sent.end(), 40001));
    EXPECT_EQ(ManagerData::Instance()->dataLife.GetLifeValue(), lost ? lives - 1 : lives);
    if (lost) {
        // A single open panel shows that the loss was announced once and not stacked.
        EXPECT_EQ(ManagerPanel::Instance()->OpenCount(), 1u);
    } else {
        EXPECT_TRUE(controller.isTouchEffective);
    }
}

// Four different colours can form no pair in any order. The last case uses the same row, so the
// bomb alone makes the difference.
INSTANTIATE_TEST_SUITE_P(Boards, StuckBoardTest,
                         ::testing::Values(StuckCase{"EveryColourSingle", {"1234"}},
                                           // Three pieces of one colour, kept apart by gaps for ever.
                                           StuckCase{"PiecesKeptApartByGaps", {"1.1.1", ".2.3."}},
                                           StuckCase{"SavedByAPreLevelBomb", {"1234"}, true}),
                         [](const testing::TestParamInfo<StuckCase>& param) { return param.param.name; });

TEST_F(HintShuffleTest, ABombIsAlwaysAMoveSoTheBoardIsNotShuffled) {
    const MatchController& controller = OpenBoard(game, {"L2341", "34123"});
    // The bomb and its two neighbours are still where the text put them, which shows that no
    // shuffle took place. This same board gives no hint, so an empty tipList does not mean that
    // the board is stuck.
    EXPECT_TRUE(controller.itemList(0, 0)->ItemType == ItemType::ItemBomb);
    EXPECT_EQ(controller.itemList(0, 1)->Value, 2);
    EXPECT_EQ(controller.itemList(1, 0)->Value, 3);
    EXPECT_FALSE(controller.isGameOver);
}

}  // namespace
