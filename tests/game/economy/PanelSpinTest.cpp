#include "game/economy/PanelSpin.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/services/Random.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "game/boosters/PanelAddMove.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "support/BombBoard.h"

namespace {

const std::vector<std::string> kBoard{"1 2 3 4", "2 3 4 1", "3 4 1 2"};

class PanelSpinTest : public BombBoardTest {
protected:
    static ManagerPanel& Panels() { return *ManagerPanel::Instance(); }
    static DataGold& Gold() { return ManagerData::Instance()->dataGold; }
    static DataTool& Tools() { return ManagerData::Instance()->dataTool; }

    // A level with `gold`, its moves run out, and the spin open over it.
    PanelSpin& OpenSpin(int gold) {
        Gold().ChangeGoldValue(gold - Gold().GetGoldValue());
        Open(kBoard);
        game.RunUntilIdle();
        Controller().rules->ChangeMoves(-Controller().rules->Moves());
        Controller().isGameOver = true;
        Panels().EnterPanel(PanelType::PanelSpin);
        game.Step(2);
        EXPECT_TRUE(Panels().IsTop(PanelType::PanelSpin));
        return *dynamic_cast<PanelSpin*>(Panels().TopPanel());
    }
    void FinishTurn() { game.StepSeconds(PanelSpin::kTurnTime + 0.1); }
};

// One seed per segment: the wheel stops with the drawn segment under the pointer, that segment's
// reward is given with the price, once, and the result over the wheel shows it: the tool, or "+5".
TEST_F(PanelSpinTest, EachSegmentStopsUnderThePointerAndPaysItsRewardOnce) {
    struct Case {
        uint32_t seed;
        int segment;
        int tool;  // 0: five moves
    };
    const std::vector<Case> cases{{2, 0, 3},  {10, 1, 0}, {3, 2, 2}, {5, 3, 0},
                                  {25, 4, 1}, {1, 5, 0},  {9, 6, 4}, {7, 7, 0}};
    std::set<int> drawn;
    for (const Case& c : cases) {
        SCOPED_TRACE("segment " + std::to_string(c.segment));
        PanelSpin& spin = OpenSpin(100);
        const int toolsBefore = c.tool ? Tools().GetToolCount(c.tool) : 0;
        game.StepSeconds(0.37);  // the idle turn leaves the wheel at some odd angle
        engine::Random::Seed(c.seed);
        spin.ButtonStop();
        EXPECT_EQ(spin.bonusIndex, c.segment);
        drawn.insert(spin.bonusIndex);
        EXPECT_FALSE(spin.buttonExit->interactable);
        EXPECT_FALSE(spin.buttonSpin->interactable);
        game.StepSeconds(PanelSpin::kTurnTime / 2);
        EXPECT_EQ(Gold().GetGoldValue(), 100) << "nothing is taken before the reward is given with it";
        game.StepSeconds(PanelSpin::kTurnTime / 2 + 0.1);
        EXPECT_FLOAT_EQ(spin.table->transform.localEulerAngles.z, -45.f * static_cast<float>(c.segment));
        EXPECT_EQ(spin.SegmentUnderPointer(), c.segment);
        EXPECT_TRUE(spin.bonusLight->ActiveSelf());
        EXPECT_EQ(Gold().GetGoldValue(), 30);
        EXPECT_TRUE(Panels().IsTop(PanelType::PanelSpin)) << "no other panel comes over the wheel";
        EXPECT_TRUE(spin.bonusMask->ActiveSelf());
        EXPECT_EQ(spin.bonusImage->sprite, c.tool ? "IconTool" + std::to_string(c.tool) : "MovesBadge");
        EXPECT_EQ(spin.bonusMoves->ActiveSelf(), c.tool == 0);
        if (c.tool == 0) {
            EXPECT_EQ(spin.bonusMoves->GetComponent<engine::Text>()->text, "+5");
        }
        if (c.tool) {
            EXPECT_EQ(Tools().GetToolCount(c.tool), toolsBefore + 1);
        } else {
            EXPECT_EQ(Controller().rules->Moves(), PanelSpin::kMoves);
            EXPECT_FALSE(Controller().isGameOver);
        }
        game.StepSeconds(PanelSpin::kResultTime + 0.1);
        EXPECT_TRUE(spin.buttonSpin->interactable);
        EXPECT_FALSE(spin.bonusMask->ActiveSelf());
        EXPECT_EQ(Gold().GetGoldValue(), 30);
        if (c.tool) {
            EXPECT_EQ(Tools().GetToolCount(c.tool), toolsBefore + 1) << "credited once";
        }
    }
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(PanelSpin::kSegments));
}

// Three spins with 210 gold leave none, and a fourth press opens the gold shop and takes nothing.
TEST_F(PanelSpinTest, TooLittleGoldOpensTheGoldShopAndTakesNothing) {
    PanelSpin& spin = OpenSpin(3 * DataGold::addSpinPrice);
    for (int turn = 0; turn < 3; ++turn) {
        spin.ButtonStop();
        FinishTurn();
        game.StepSeconds(PanelSpin::kResultTime + 0.5);
    }
    EXPECT_EQ(Gold().GetGoldValue(), 0);
    std::vector<int> tools;
    for (int tool = 1; tool <= 7; ++tool) tools.push_back(Tools().GetToolCount(tool));
    const int moves = Controller().rules->Moves();
    spin.ButtonStop();
    EXPECT_TRUE(Panels().IsTop(PanelType::PanelGoldShop));
    FinishTurn();
    EXPECT_EQ(Gold().GetGoldValue(), 0);
    for (int tool = 1; tool <= 7; ++tool) EXPECT_EQ(Tools().GetToolCount(tool), tools[tool - 1]);
    EXPECT_EQ(Controller().rules->Moves(), moves);
}

// A press while the wheel turns draws nothing more and takes nothing more.
TEST_F(PanelSpinTest, APressDuringTheTurnDoesNothing) {
    PanelSpin& spin = OpenSpin(500);
    engine::Random::Seed(2);
    spin.ButtonStop();
    game.StepSeconds(1.0);
    spin.ButtonStop();
    EXPECT_EQ(spin.bonusIndex, 0);
    FinishTurn();
    EXPECT_EQ(Gold().GetGoldValue(), 500 - DataGold::addSpinPrice);
}

// From the offer of a level out of moves: five moves from the wheel, and closing the offer then
// continues the level instead of failing it.
TEST_F(PanelSpinTest, MovesFromTheOffersSpinLetTheLevelGoOn) {
    Gold().ChangeGoldValue(DataGold::addSpinPrice - Gold().GetGoldValue());
    Open(kBoard);
    game.RunUntilIdle();
    Controller().rules->ChangeMoves(-Controller().rules->Moves());
    Controller().OnFillMapEnd();
    game.Step(2);
    auto* offer = dynamic_cast<PanelAddMove*>(Panels().TopPanel());
    ASSERT_NE(offer, nullptr);
    offer->ButtonSpin();
    game.Step(2);
    auto* spin = dynamic_cast<PanelSpin*>(Panels().TopPanel());
    ASSERT_NE(spin, nullptr);
    engine::Random::Seed(5);  // segment 3, five moves
    spin->ButtonStop();
    game.StepSeconds(PanelSpin::kTurnTime + PanelSpin::kResultTime + 0.2);
    EXPECT_EQ(Controller().rules->Moves(), PanelSpin::kMoves);
    Panels().ExitPanel();
    game.Step(2);
    EXPECT_TRUE(Panels().IsTop(PanelType::PanelAddMove)) << "the offer waits beneath the spin";
    Panels().ExitPanel();
    game.StepSeconds(1.0);
    EXPECT_FALSE(Panels().IsTop(PanelType::PanelFail));
    EXPECT_FALSE(Controller().isGameOver);
    EXPECT_EQ(Gold().GetGoldValue(), 0);
}

}  // namespace
