#include <gtest/gtest.h>

#include <string>

#include "game/board/ItemNormal.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerComfort.h"
#include "game/pieces/ItemLock.h"
#include "game/scenes/SceneLauncherBase.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"
#include "support/SpacedLevel.h"

namespace {

class ColourSymbolsTest : public ::testing::Test {
protected:
    // Every plain piece on the board shows its colour's picture, bare of the symbol or not.
    static void ExpectPictures(const MatchController& controller, bool bare, const std::string& when) {
        int seen = 0;
        for (ItemBase* item : controller.itemList) {
            auto* normal = dynamic_cast<ItemNormal*>(item);
            if (!normal) continue;
            ++seen;
            const std::string colour = "ItemNormal" + std::to_string(normal->Value);
            const std::string& shown = normal->picture->sprite;
            EXPECT_EQ(shown.rfind(colour, 0), 0u) << when << ": " << shown;
            EXPECT_EQ(shown.ends_with("Plain"), bare) << when << ": " << shown;
        }
        EXPECT_GT(seen, 0) << when;
    }

    GameHarness game;
};

// The switch reaches the pieces already on the board at once, the pieces that drop in later, and
// the bomb previews of large groups.
TEST_F(ColourSymbolsTest, SwitchedOffThePiecesOnTheBoardAndThoseThatDropInAreBare) {
    MatchController& controller = OpenBoard(game, {"11111", "22334", "34123"});
    game.RunUntilIdle();
    ExpectPictures(controller, false, "by default");

    ManagerComfort::Instance()->SetColourSymbols(false);
    ExpectPictures(controller, true, "at the switch");
    auto* grouped = dynamic_cast<ItemNormal*>(controller.itemList(0, 0));
    ASSERT_NE(grouped, nullptr);
    EXPECT_NE(grouped->bombType, 0) << "a group of five previews its bomb";
    EXPECT_NE(grouped->picture->sprite, "ItemNormal1Plain") << "the preview stays, bare";

    game.TapCell(1, 0);
    ASSERT_TRUE(game.RunUntilIdle());
    ExpectPictures(controller, true, "after a refill");

    ManagerComfort::Instance()->SetColourSymbols(true);
    ExpectPictures(controller, false, "switched on again");
}

// A lock shows the plain piece it holds as the plain pieces are shown; what else it holds keeps its look.
TEST_F(ColourSymbolsTest, ALockedPlainPieceIsShownAsThePlainPiecesAre) {
    ManagerComfort::Instance()->SetColourSymbols(false);
    game.WriteLevel(1, SpacedLevel({"12*13 12*51 1 2"}, "1*1*30", "1,2,3"));
    ManagerData::Instance()->dataLevel.currentLevelIndex = 1;
    game.OpenScene(SceneName::Game);
    game.Step(1);
    const MatchController& controller = *SceneLauncherBase::LevelInPlay();
    auto* plain = dynamic_cast<ItemLock*>(controller.itemList(0, 0));
    auto* box = dynamic_cast<ItemLock*>(controller.itemList(0, 1));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(plain->itemSpriteRenderer->sprite, "ItemNormal3Plain");
    const std::string boxLook = box->itemSpriteRenderer->sprite;
    EXPECT_FALSE(boxLook.ends_with("Plain")) << boxLook;

    ManagerComfort::Instance()->SetColourSymbols(true);
    EXPECT_EQ(plain->itemSpriteRenderer->sprite, "ItemNormal3");
    EXPECT_EQ(box->itemSpriteRenderer->sprite, boxLook);
}

}  // namespace
