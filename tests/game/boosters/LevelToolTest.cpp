#include <gtest/gtest.h>

#include "game/data/ManagerData.h"
#include "game/types/BombType.h"
#include "support/BombBoard.h"

namespace {

class LevelToolTest : public BombBoardTest {
protected:
    ~LevelToolTest() override { MatchController::useLevelTool = {}; }
    static DataTool& Tools() { return ManagerData::Instance()->dataTool; }

    void Start(const std::vector<std::string>& rows, std::array<bool, 3> chosen) {
        for (int tool = 5; tool <= 7; ++tool) Tools().ChangeToolValue(tool, 1);
        MatchController::useLevelTool = chosen;
        Open(rows);
        ASSERT_TRUE(game.RunUntilIdle(15.0));
    }
    int Bombs(std::initializer_list<BombType> kinds) {
        int count = 0;
        for (const ItemBase* item : Controller().itemList)
            if (const auto* bomb = dynamic_cast<const ItemBomb*>(item))
                for (BombType kind : kinds) count += bomb->bombType == ToInt(kind) ? 1 : 0;
        return count;
    }
};

// The chosen tools are spent at the start and their bombs land on the plain pieces alone.
TEST_F(LevelToolTest, ChosenToolsDropTheirBombsOnPlainPieces) {
    Start({"5*1 5*1 5*1", "5*1 2 2", "5*1 5*1 3"}, {true, false, true});
    EXPECT_EQ(Tools().GetToolCount(5), 0);
    EXPECT_EQ(Tools().GetToolCount(6), 1) << "a tool not chosen is kept";
    EXPECT_EQ(Tools().GetToolCount(7), 0);
    EXPECT_EQ(Bombs({BombType::BombLine, BombType::BombRow}), 1);
    EXPECT_EQ(Bombs({BombType::BombColor}), 1);
    int bombsOnPlainCells = 0;
    for (const Cell& cell : {Cell{1, 1}, Cell{1, 2}, Cell{2, 2}})
        bombsOnPlainCells += At(cell.first, cell.second)->ItemType == ItemType::ItemBomb ? 1 : 0;
    EXPECT_EQ(bombsOnPlainCells, 2);
    EXPECT_TRUE(Controller().isTouchEffective);
}

// A board without plain pieces has nowhere to put a bomb: the tool is kept for another level.
TEST_F(LevelToolTest, ToolIsKeptWhenNoPlainPieceIsLeftForItsBomb) {
    Start({"L1 R2", "R1 L2"}, {true, true, true});
    for (int tool = 5; tool <= 7; ++tool) EXPECT_EQ(Tools().GetToolCount(tool), 1) << tool;
    EXPECT_EQ(Bombs({BombType::BombCircle, BombType::BombColor}), 0);
}

}  // namespace
