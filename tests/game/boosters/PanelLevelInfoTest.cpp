/*
 * Checks the panel that shows a level before it is played: the best result so far, the choice of
 * pre-level tools, the bomb a chosen tool brings, the announcement of tools that have come due,
 * the way through the shop and the return after a loss. SetUp writes a small level 3 and its
 * stored result before a scene opens, and OpenInfo reaches the panel by pressing the map's button.
 * Slots count from 0 and tools from kFirstTool, so slot 1 holds tool 6. The waits between presses
 * let one panel's animation end before the next step relies on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/board/ItemBase.h"
#include "game/bombs/ItemBomb.h"
#include "game/boosters/PanelLevelInfo.h"
#include "game/boosters/PanelToolShop.h"
#include "game/boosters/PanelToolUnlock.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/map/LevelButton.h"
#include "game/map/UIMap.h"
#include "game/match/MatchController.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/types/BombType.h"
#include "support/GameHarness.h"

namespace {

// `count` plain cells of the level file.
std::string Cells(int count) {
    std::string cells;
    // The comma goes in front of each cell except the first, so the nine cells of the 3x3 map end
    // without a separator.
    for (int i = 0; i < count; ++i) cells += (i ? "," : "") + std::string("1*0-1*0");
    return cells;
}

class PanelLevelInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.WriteLevel(3,
                        "<LevelData><Move>20</Move><NormalItemColor>1,2,3,4</NormalItemColor><ResetItem>1*0</ResetItem>"
                        "<Goal>1*1*50</Goal><MapSize>3,3</MapSize>"
                        "<Map>" +
                            Cells(9) + "</Map></LevelData>");
        DataLevel& levels = Data().dataLevel;
        // Level 3 must be unlocked for its map button to open the panel. The two stars and the
        // score of 1250 are the best result that the first test reads back.
        for (int level = 1; level <= 3; ++level) levels.SetLevelUnlock(level, true);
        levels.SetLevelStarCount(3, 2);
        levels.SetLevelScore(3, 1250);
    }

    static ManagerData& Data() { return *ManagerData::Instance(); }
    static DataTool& Tools() { return Data().dataTool; }
    // Found by type and not as the top panel, so a test can still read it while the shop or an
    // announcement lies over it. at() has no fallback for a panel that is not in the dictionary.
    static PanelLevelInfo& Info() {
        return *ManagerPanel::Instance()
                    ->panelResourcesDictionary.at(PanelType::PanelLevelInfo)
                    ->GetComponent<PanelLevelInfo>();
    }

    // A null button is a fatal failure, but ASSERT_NE leaves just this helper: the tap is skipped
    // and the calling test runs on. The same holds for the asserts in OpenInfo.
    void Press(const engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        game.TapObject(*button);
    }
    // The map's button of level 3, pressed as a player would, and the panel grown in.
    void OpenInfo() {
        // Loading the map afresh lets a test call this several times, as the loop over the tool
        // cases does. The map and its button are therefore looked up again after the load.
        game.OpenScene(SceneName::Level);
        game.StepSeconds(1.2);
        ASSERT_NE(UIMap::Current(), nullptr);
        LevelButton* button = UIMap::Current()->FindButton(3);
        ASSERT_NE(button, nullptr);
        Press(button->gameObject);
        game.StepSeconds(0.8);
        ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelLevelInfo));
    }
    // `slot` runs from 0 to 2. The press goes through the slot's real button, so locked and empty
    // slots answer as they would to a player.
    void PressSlot(int slot) { Press(Info().toolSlot[static_cast<std::size_t>(slot)]->gameObject); }
    void PressPlay() { Press(Info().gameObject->FindChild("PanelSlot/ButtonPlay")); }

    // Reads the level in play, so the game scene must have loaded first. Pieces store their bomb
    // type as an integer, hence ToInt on the kind asked for.
    int Bombs(BombType kind) {
        int count = 0;
        for (const ItemBase* item : SceneLauncherBase::LevelInPlay()->itemList)
            if (const auto* bomb = dynamic_cast<const ItemBomb*>(item)) count += bomb->bombType == ToInt(kind) ? 1 : 0;
        return count;
    }

    GameHarness game;
};

TEST_F(PanelLevelInfoTest, TheMapButtonShowsTheLevelAndItsBestResultInsteadOfPlaying) {
    OpenInfo();
    EXPECT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Level);
    PanelLevelInfo& info = Info();
    EXPECT_EQ(info.levelIndex->text, "Level 3");
    // The score is padded to five digits, so 1250 reads 01250.
    EXPECT_EQ(info.scoreText->text, "Score:01250");
    // Stars light from the left: a result of two turns on the first two and leaves the third dark.
    EXPECT_TRUE(info.stars[0]->ActiveSelf());
    EXPECT_TRUE(info.stars[1]->ActiveSelf());
    EXPECT_FALSE(info.stars[2]->ActiveSelf());
}

TEST_F(PanelLevelInfoTest, OnlyAnUnlockedToolInStockCanBeChosen) {
    struct Case {
        const char* name;
        bool unlocked;
        int stock;
        bool chosen, addShown, countShown;
        float alpha;
    };
    // Stock count, add sign and mark take turns. An unlocked tool with none left shows the add
    // sign in place of its count, and a chosen one shows the mark in place of both. A locked tool
    // keeps its count, at half opacity, and cannot be chosen even with 2 in hand.
    for (const Case& c : {Case{"locked", false, 2, false, false, true, 0.5f},
                          Case{"unlocked, none left", true, 0, false, true, false, 1.f},
                          Case{"unlocked, in stock", true, 2, true, false, false, 1.f}}) {
        SCOPED_TRACE(c.name);
        Tools().SetToolUnlock(6, c.unlocked);
        // ChangeToolValue adds, so the difference to the present count is passed. The first case
        // leaves 2 behind, and the second therefore passes 0 - 2 = -2 to reach an empty stock.
        Tools().ChangeToolValue(6, c.stock - Tools().GetToolCount(6));
        OpenInfo();
        PressSlot(1);
        PanelLevelInfo& info = Info();
        EXPECT_EQ(info.useTool[1], c.chosen);
        EXPECT_EQ(info.useToolMark[1]->ActiveSelf(), c.chosen);
        EXPECT_EQ(info.toolCountAdd[1]->ActiveSelf(), c.addShown);
        EXPECT_EQ(info.toolCountText[1]->gameObject->ActiveSelf(), c.countShown);
        EXPECT_FLOAT_EQ(info.toolImage[1]->color.a, c.alpha);
        EXPECT_EQ(info.toolSlot[1]->sprite, c.unlocked ? "ToolSlot" : "ToolSlotLocked");
        info.ButtonExit();
        game.StepSeconds(0.8);
    }
}

TEST_F(PanelLevelInfoTest, PlayStartsTheLevelWithTheChosenToolsBombAndSpendsItOnce) {
    for (int tool = 5; tool <= 7; ++tool) {
        Tools().SetToolUnlock(tool, true);
        // Two of each tool, so that spending one can be told from spending none and from spending
        // all.
        Tools().ChangeToolValue(tool, 2);
    }
    OpenInfo();
    PressSlot(1);
    PressSlot(2);
    PressSlot(2);  // changed its mind
    EXPECT_FALSE(Info().useTool[2]);
    PressPlay();
    ASSERT_TRUE(game.RunUntil([] { return ManagerScene::Instance()->NowSceneName == SceneName::Game; }, 3.0));
    // The level has to come to rest before bombs and stock are read, as its opening places the
    // bomb.
    ASSERT_TRUE(game.RunUntilIdle(15.0));
    EXPECT_EQ(Data().dataLevel.currentLevelIndex, 3);
    // Tool 6 brings one circle bomb and drops from 2 to 1. Tool 7 was chosen and dropped again, so
    // no colour bomb appears and its stock stays at 2, like that of tool 5, which was not pressed.
    EXPECT_EQ(Bombs(BombType::BombCircle), 1);
    EXPECT_EQ(Bombs(BombType::BombColor), 0);
    EXPECT_EQ(Tools().GetToolCount(5), 2);
    EXPECT_EQ(Tools().GetToolCount(6), 1);
    EXPECT_EQ(Tools().GetToolCount(7), 2);
}

// Choices are not carried over to the next opening.
TEST_F(PanelLevelInfoTest, ReopeningClearsTheChoice) {
    Tools().SetToolUnlock(5, true);
    Tools().ChangeToolValue(5, 1);
    OpenInfo();
    PressSlot(0);
    ASSERT_TRUE(Info().useTool[0]);
    Info().ButtonExit();
    game.StepSeconds(0.8);
    // The map is not loaded again, as OpenInfo would do, so the choice has to be cleared by
    // closing or opening the panel and not by a change of scene.
    Press(UIMap::Current()->FindButton(3)->gameObject);
    game.StepSeconds(0.8);
    EXPECT_FALSE(Info().useTool[0]);
    EXPECT_FALSE(Info().useToolMark[0]->ActiveSelf());
}

// From level 30 the first two pre-level tools are due: each opening announces one, the first first;
// closing the announcement gives the tool, which the slot then offers.
TEST_F(PanelLevelInfoTest, EachOpeningPastAToolsLevelAnnouncesOneLockedPreLevelTool) {
    game.OpenScene(SceneName::Level);
    game.StepSeconds(1.2);
    // The level is set by hand and the panel entered directly, because the fixture prepares just
    // levels 1 to 3 for the map's buttons.
    Data().dataLevel.currentLevelIndex = 30;
    // 0 stands for no announcement. Tools 5 and 6 are given away in the first two rounds, and the
    // third opening finds nothing more due.
    for (int announced : {5, 6, 0}) {
        SCOPED_TRACE(announced);
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelLevelInfo);
        // The announcement comes between 0.4 and 0.6 seconds after the opening: at 0.4 the
        // information panel is still on top, at 0.6 it is covered.
        game.StepSeconds(0.4);
        EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelLevelInfo)) << "once the panel stands";
        game.StepSeconds(0.2);
        if (announced == 0) {
            EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelLevelInfo)) << "tool 7 waits for level 35";
            break;
        }
        ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelToolUnlock));
        EXPECT_EQ(PanelToolUnlock::toolIndex, announced);
        ManagerPanel::Instance()->TopPanel()->ButtonExit();
        game.StepSeconds(0.6);
        // Tool 5 belongs to slot 0 and tool 6 to slot 1.
        const auto slot = static_cast<std::size_t>(announced - PanelLevelInfo::kFirstTool);
        EXPECT_EQ(Tools().GetToolCount(announced), PanelToolUnlock::kFreeTools);
        EXPECT_EQ(Info().toolSlot[slot]->sprite, "ToolSlot");
        EXPECT_EQ(Info().toolCountText[slot]->text, "2");
        Info().ButtonExit();
        game.StepSeconds(0.8);
    }
}

TEST_F(PanelLevelInfoTest, APanelClosedAtOnceAnnouncesNothing) {
    game.OpenScene(SceneName::Level);
    game.StepSeconds(1.2);
    Data().dataLevel.currentLevelIndex = 30;
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelLevelInfo);
    // Closes the panel before the announcement's moment, which lies between 0.4 and 0.6 seconds.
    // The second that follows runs well past it, so an announcement still pending would show
    // itself.
    game.StepSeconds(0.2);
    Info().ButtonExit();
    game.StepSeconds(1.0);
    EXPECT_EQ(ManagerPanel::Instance()->OpenCount(), 0u);
    EXPECT_FALSE(Tools().GetToolUnlock(5));
}

TEST_F(PanelLevelInfoTest, AToolWithNoneLeftOpensTheShopAndWhatIsBoughtCanBeChosen) {
    Tools().SetToolUnlock(6, true);
    Data().dataGold.ChangeGoldValue(500 - Data().dataGold.GetGoldValue());
    OpenInfo();
    PressSlot(1);
    ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelToolShop));
    EXPECT_EQ(PanelToolShop::toolIndex, 6);
    // With an empty stock the press leads to the shop and chooses nothing, which is why a second
    // press is needed after the purchase.
    EXPECT_FALSE(Info().useTool[1]);
    game.StepSeconds(0.6);
    auto* shop =
        ManagerPanel::Instance()->panelResourcesDictionary.at(PanelType::PanelToolShop)->GetComponent<PanelToolShop>();
    // The first button costs 190 gold, 500 down to 310, and adds three tools to none. Buying also
    // closes the shop, so the information panel is on top again without another press.
    Press(shop->buyButton[0]->gameObject);
    game.StepSeconds(0.6);
    EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelLevelInfo));
    EXPECT_EQ(Data().dataGold.GetGoldValue(), 310);
    EXPECT_EQ(Info().toolCountText[1]->text, "3");
    PressSlot(1);
    EXPECT_TRUE(Info().useTool[1]);
}

// A lost level's Retry goes back to the map, which shows the same level's information again.
TEST_F(PanelLevelInfoTest, RetryAfterALostLevelShowsItsInformationAgain) {
    OpenInfo();
    PressPlay();
    ASSERT_TRUE(game.RunUntil([] { return ManagerScene::Instance()->NowSceneName == SceneName::Game; }, 3.0));
    ASSERT_TRUE(game.RunUntilIdle(15.0));
    MatchController& controller = *SceneLauncherBase::LevelInPlay();
    // More than the 20 moves the level grants, so none can be left. OnOutOfMove is then called
    // directly, in place of playing the moves away.
    controller.rules->ChangeMoves(-100);
    controller.OnOutOfMove();
    game.StepSeconds(1.0);
    ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelAddMove));
    // Declining the extra moves is what brings up the failure panel with its Retry button.
    ManagerPanel::Instance()->TopPanel()->ButtonExit();
    game.StepSeconds(1.0);
    ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelFail));
    Press(ManagerPanel::Instance()->TopPanel()->gameObject->FindChild("PanelSlot/ButtonRetry"));
    ASSERT_TRUE(game.RunUntil([] { return ManagerScene::Instance()->NowSceneName == SceneName::Level; }, 3.0));
    // The scene and the panel are awaited one after the other, since the panel opens on a map that
    // has to be loaded first.
    ASSERT_TRUE(game.RunUntil([] { return ManagerPanel::Instance()->IsTop(PanelType::PanelLevelInfo); }, 5.0));
    EXPECT_EQ(Data().dataLevel.currentLevelIndex, 3);
    EXPECT_EQ(Info().levelIndex->text, "Level 3");
}

TEST_F(PanelLevelInfoTest, ALockedToolInStockSaysOnATapWhichLevelUnlocksItInThePlayersLanguage) {
    Data().dataLanguage.SetLanguage(LanguageType::Japanese);
    Tools().SetToolUnlock(6, false);
    // The tool gets a stock of 2 although it is locked, so that the lock alone, and not an empty
    // stock, decides what the tap does.
    Tools().ChangeToolValue(6, 2 - Tools().GetToolCount(6));
    OpenInfo();
    PressSlot(1);
    game.Step(2);
    const engine::GameObject* notice = engine::GameObject::Find("/UIToolLocked/Card/Text");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponent<engine::Text>()->text, "レベル30で解放");
    EXPECT_FALSE(Info().useTool[1]);
    // The language changes while the notice is open. Its text has to be built again with the same
    // level number, so neither the old words nor a bare pattern without the 30 may remain.
    Data().dataLanguage.SetLanguage(LanguageType::German);
    game.Step();
    EXPECT_EQ(notice->GetComponent<engine::Text>()->text, "Ab Level 30")
        << "the number stays through a change of language";
}

}  // namespace
