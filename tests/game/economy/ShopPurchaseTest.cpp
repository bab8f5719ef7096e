/*
 * Runs ShopPurchase::Buy over a table of products and starting stocks, and checks what reaches the
 * host, what waits in dataPurchase and what the player is told. Buy only asks for the purchase, so
 * gold, tools and piggy bank must stay as they were in every row, refused or not.
 */
#include "game/economy/ShopPurchase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Host.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "game/data/ManagerData.h"
#include "support/GameHarness.h"

namespace {

// Goods that would pass a stock's maximum are refused before the host is asked to charge anything;
// lives over the maximum are told, and the purchase goes on.
TEST(ShopPurchaseTest, GoodsThatWouldNotFitAreRefusedOrToldBeforeTheStoreIsAsked) {
    // `asked` is Buy's expected result and also decides the message and the waiting count. A null
    // `notice` means that no notice object may appear.
    struct Case {
        const char* name;
        int product;
        int gold;
        int lives;
        int tool1;
        int piggyBank;
        bool asked;
        const char* notice;
    };
    // Gold stops at 99999: 99849 + 150 just fits, 99850 + 150 is one over, and 99500 with 600 from
    // the piggy bank makes 100100. Lives differ, since a notice there still leaves `asked` true.
    const std::vector<Case> cases = {
        {"gold pack that fits to the last coin", 1, 99849, 0, 0, 0, true, nullptr},
        {"gold pack one coin over", 1, 99850, 0, 0, 0, false, ShopPurchase::kTooMuchGold},
        {"gift pack with room for its gold and tools", 7, 0, 0, 98, 0, true, nullptr},
        {"gift pack over the tools' maximum", 7, 0, 0, 99, 0, false, ShopPurchase::kTooManyTools},
        {"gift pack over both: the gold is told", 12, 95000, 0, 99, 0, false, ShopPurchase::kTooMuchGold},
        {"piggy bank over the gold cap", 13, 99500, 0, 0, 600, false, ShopPurchase::kTooMuchGold},
        {"first gift with lives to spare", 14, 0, 0, 0, 0, true, nullptr},
        {"first gift at full lives", 14, 0, 5, 0, 0, true, ShopPurchase::kLivesFull},
        {"monster gift with one life to fill", 18, 0, 4, 0, 0, true, ShopPurchase::kLivesFull},
        {"no such product", 19, 0, 0, 0, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.OpenScene(SceneName::Level);
        game.Step(2);
        // Drops whatever was sent while the scene opened, so the list compared below holds only
        // what Buy caused.
        engine::Host::ClearSentMessages();
        ManagerData& data = *ManagerData::Instance();
        // A change, not a total: it gives c.gold only because the row's new game starts with no
        // gold. The piggy bank line relies on the same, while the tool line subtracts the present
        // count.
        data.dataGold.ChangeGoldValue(c.gold);
        engine::Prefs::SetInt("LifeValue", c.lives);
        data.dataTool.ChangeToolValue(1, c.tool1 - data.dataTool.GetToolCount(1));
        data.dataGold.ChangePiggyBankGoldValue(c.piggyBank);

        EXPECT_EQ(ShopPurchase::Buy(c.product), c.asked);
        game.Step(1);
        // The host message is 50 plus the product number, so product 7 sends 57.
        EXPECT_EQ(engine::Host::SentMessages(), c.asked ? std::vector<int>{50 + c.product} : std::vector<int>{});
        EXPECT_EQ(data.dataPurchase.GetWaiting(c.product), c.asked ? 1 : 0);
        engine::GameObject* notice = engine::GameObject::Find("/UIShopNotice");
        ASSERT_EQ(notice != nullptr, c.notice != nullptr);
        if (notice) {
            EXPECT_EQ(notice->GetComponentInChildren<engine::Text>()->text, c.notice);
        }
        // Nothing of the player's changed.
        EXPECT_EQ(data.dataGold.GetGoldValue(), c.gold);
        EXPECT_EQ(data.dataTool.GetToolCount(1), c.tool1);
        EXPECT_EQ(data.dataGold.GetPiggyBankGoldValue(), c.piggyBank);
        if (notice) engine::GameObject::Destroy(notice);
        game.Step(1);
    }
}

}  // namespace
