/*
 * Buys refills and unlimited time in the life shop and checks gold, lives and the panel that ends
 * up on top. Gold and lives are put in the store first, then the shop is opened and its button
 * methods are called directly. A refill stores the lives at once and shows them on the bonus
 * panel, while too little gold leads to the gold shop with nothing changed. The remaining tests
 * cover the shop's live displays, a kill right after the purchase and the ways into the shops from
 * the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelBonus.h"
#include "game/economy/PanelLifeShop.h"
#include "game/economy/UIGold.h"
#include "game/economy/UILife.h"
#include "game/frame/ManagerPanel.h"
#include "support/GameHarness.h"
#include "support/KilledChild.h"

namespace {

// Gold is brought to the wanted amount by a difference: with 30 held, asking for 150 adds 120. The
// lives are written straight into the store.
void Have(int gold, int lives) {
    ManagerData& data = *ManagerData::Instance();
    data.dataGold.ChangeGoldValue(gold - data.dataGold.GetGoldValue());
    engine::Prefs::SetInt("LifeValue", lives);
}
PanelLifeShop& OpenShop(GameHarness& game) {
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelLifeShop);
    game.StepSeconds(0.6);
    return *ManagerPanel::Instance()
                ->panelResourcesDictionary.at(PanelType::PanelLifeShop)
                ->GetComponent<PanelLifeShop>();
}
int Gold() { return ManagerData::Instance()->dataGold.GetGoldValue(); }
int Lives() { return ManagerData::Instance()->dataLife.GetLifeValue(); }

class PanelLifeShopTest : public ::testing::Test {
protected:
    PanelLifeShopTest() {
        game.OpenScene(SceneName::Main);
        game.Step(2);
    }

    GameHarness game;
};

TEST(PanelLifeShopTable, LivesAreBoughtWithGoldOnlyWhenTheGoldIsThereAndTheLivesFit) {
    struct Case {
        const char* name;
        bool unlimited;
        int gold, lives;
        int goldAfter, livesAfter;
        PanelType top;
        int unlimitedSeconds;
    };
    // The rows sit on both sides of the prices. A refill costs 120, so 120 gold is just enough and
    // 119 is not; unlimited lives cost 690, so 700 leaves 10 and 689 is refused. At full lives a
    // refill takes no gold, whereas unlimited time can still be bought. Buying it also fills the
    // lives to 5.
    const std::vector<Case> cases = {
        {"refill", false, 150, 2, 30, 5, PanelType::PanelBonus, 0},
        {"refill from no life", false, 120, 0, 0, 5, PanelType::PanelBonus, 0},
        {"refill with too little gold", false, 119, 2, 119, 2, PanelType::PanelGoldShop, 0},
        {"refill at full lives", false, 500, 5, 500, 5, PanelType::PanelLifeShop, 0},
        {"unlimited lives", true, 700, 2, 10, 5, PanelType::PanelLifeShop, DataLife::unlimitedLifeTime},
        {"unlimited lives at full lives", true, 690, 5, 0, 5, PanelType::PanelLifeShop, DataLife::unlimitedLifeTime},
        {"unlimited lives with too little gold", true, 689, 1, 689, 1, PanelType::PanelGoldShop, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.OpenScene(SceneName::Main);
        game.Step(2);
        Have(c.gold, c.lives);
        PanelLifeShop& shop = OpenShop(game);
        if (c.unlimited) shop.ButtonUlimitedLife();
        else shop.ButtonAddLife();
        game.Step(1);
        EXPECT_EQ(Gold(), c.goldAfter);
        EXPECT_EQ(Lives(), c.livesAfter);
        EXPECT_TRUE(ManagerPanel::Instance()->IsTop(c.top));
        // A timer below zero counts as no unlimited time, which the table writes as 0.
        EXPECT_EQ(std::max(0, ManagerData::Instance()->dataLife.GetULimitedTimer()), c.unlimitedSeconds);
        if (c.top == PanelType::PanelBonus) {
            RewardVector shown{};
            // A refill from 2 lives must show 3, the number added, and not the 5 now held.
            shown[RewardIndex::Life] = c.livesAfter - c.lives;
            EXPECT_EQ(PanelBonus::bonus, shown) << "the panel shows the lives that were added";
        }
    }
}

TEST_F(PanelLifeShopTest, TheRefillButtonIsRefusedAtFullLives) {
    Have(500, 5);
    PanelLifeShop& shop = OpenShop(game);
    EXPECT_FALSE(shop.addLifeButton->interactable);
    // The life is lost while the shop is open, so one frame later the open panel has to allow the
    // button and show 4.
    ManagerData::Instance()->dataLife.ChangeLifeValue(-1);
    game.Step(1);
    EXPECT_TRUE(shop.addLifeButton->interactable) << "a life lost shows at once";
    EXPECT_EQ(shop.lifeValue->text, "4");
}

// The shop reads the store for its countdown as the clock's second turns, not every frame.
TEST_F(PanelLifeShopTest, TheCountdownMovesWithTheClock) {
    // With 4 lives one is missing, so there is a life to count down to; 100 seconds read as 01:40.
    Have(500, 4);
    DataLife& life = ManagerData::Instance()->dataLife;
    life.SetLifeTimerLeftTime(100);
    life.GetLifeTimerPassedTime();
    PanelLifeShop& shop = OpenShop(game);
    EXPECT_EQ(shop.lifeTimer->text, "01:40");
    game.Clock().AdvanceSeconds(1);
    game.Step(1);
    EXPECT_EQ(shop.lifeTimer->text, "01:39");
}

TEST_F(PanelLifeShopTest, AGameKilledWhileTheRefillIsShownKeepsTheLivesItPaidFor) {
    Have(300, 1);
    // No frame runs between the press and the kill, so payment and lives must both be stored
    // before ButtonAddLife returns: 300 - 120 leaves 180, and 1 life becomes 5.
    ASSERT_TRUE(KilledInChild(game.DataDir(), [this] {
        OpenShop(game).ButtonAddLife();
        raise(SIGKILL);
    }));
    EXPECT_EQ(Gold(), 180);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(PanelLifeShopTest, TheDisplaysOpenTheirShops) {
    UIGold::instance->ButtonAddGold();
    game.Step(1);
    EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelGoldShop));
    ManagerPanel::Instance()->ExitPanel();
    // Lets the gold shop leave before the life display is pressed, so the second check sees the
    // panel that this press opened.
    game.StepSeconds(1.0);
    engine::GameObject::Find("/MainScene/Canvas/UILife")->GetComponent<UILife>()->ButtonAddLife();
    game.Step(1);
    EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelLifeShop));
}

}  // namespace
