/*
 * Follows purchases from the buy buttons of the shop and its offers to the goods in the store. A
 * button sends the host a message of 50 plus the product number, and with approval switched on
 * DesktopStore answers after a delay; the goods are then stored and shown in the bonus panel,
 * whose coins fly into the shop's own gold display. The other tests cover prices, section layout,
 * the piggy bank's threshold, interrupted coin flights and the timed wand offer. Sent messages and
 * approval are static state, so the fixture resets them around each test.
 */
#include "game/economy/PanelGoldShop.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Host.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelMagicWindPack.h"
#include "game/economy/PanelMonsterGift.h"
#include "game/economy/ProductCatalogue.h"
#include "game/economy/UIGold.h"
#include "game/economy/UIMagicWandGiftIcon.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/platform/DesktopStore.h"
#include "game/platform/SystemPorting.h"
#include "support/GameHarness.h"

namespace {

// T may be a base class such as PanelBase when the caller treats several panels alike. The cast is
// a component lookup, so a T that does not match the panel type has no object to refer to.
template <typename T>
T& Open(GameHarness& game, PanelType type) {
    ManagerPanel::Instance()->EnterPanel(type);
    game.Step(2);
    return *ManagerPanel::Instance()->panelResourcesDictionary.at(type)->GetComponent<T>();
}
DataGold& Gold() { return ManagerData::Instance()->dataGold; }
DataTool& Tools() { return ManagerData::Instance()->dataTool; }
int Lives() { return ManagerData::Instance()->dataLife.GetLifeValue(); }

// What the player holds: gold, lives and tools 1 to 7.
RewardVector Holding() {
    // The animals stay at zero, as no product tested here contains any; differences between two
    // such vectors can be compared with a product's goods directly.
    RewardVector held{Gold().GetGoldValue(), Lives()};
    for (int tool = 1; tool <= 7; ++tool) held[RewardIndex::FirstTool + tool - 1] = Tools().GetToolCount(tool);
    return held;
}

class PanelGoldShopTest : public ::testing::Test {
protected:
    PanelGoldShopTest() {
        // Messages left by an earlier test would otherwise be counted as requests of this one.
        engine::Host::ClearSentMessages();
        game.OpenScene(SceneName::Level);
        game.Step(2);
    }
    // Approval outlives the harness because it is static; a later test would find its purchases
    // answered without having asked for that.
    ~PanelGoldShopTest() override { DesktopStore::SetApproving(false); }

    GameHarness game;
};

// Every buy button of the shops asks the host for its product, and the answer puts the product's
// goods in the store.
TEST_F(PanelGoldShopTest, EveryBuyButtonBringsItsProductsGoods) {
    struct Case {
        int product;
        // Opens the panel itself before pressing, so a case can be run after the panels of the one
        // before have been closed.
        std::function<void()> press;
        RewardVector goods;
    };
    auto shop = [this]() -> PanelGoldShop& { return Open<PanelGoldShop>(game, PanelType::PanelGoldShop); };
    auto wand = [this]() -> PanelMagicWindPack& {
        return Open<PanelMagicWindPack>(game, PanelType::PanelMagicWandGift);
    };
    // Builds the goods of a pack that gives the same number of all seven tools.
    auto every = [](int gold, int lives, int each) {
        RewardVector v{gold, lives};
        for (int i = 0; i < 7; ++i) v[RewardIndex::FirstTool + i] = each;
        return v;
    };
    std::vector<Case> cases;
    const std::array<int, 6> gold{150, 500, 1000, 2500, 5000, 10000};
    const std::array<int, 6> giftGold{200, 500, 1000, 2500, 5000, 10000};
    const std::array<int, 6> giftTools{1, 1, 3, 5, 8, 20};
    for (int i = 0; i < 6; ++i) {
        // BuyGold counts from 1 and BuyGift from 0: with i = 2 these are product 3 with 1000 gold,
        // and product 9 with 1000 gold and three of each tool.
        cases.push_back({i + 1, [=] { shop().BuyGold(i + 1); }, {gold[i]}});
        cases.push_back({7 + i, [=] { shop().BuyGift(i); }, every(giftGold[i], 0, giftTools[i])});
    }
    // The piggy bank pays what is in it, so the 420 here has to match the amount the loop below
    // puts in before every purchase.
    cases.push_back({13, [=] { shop().BuyPiggyBank(); }, {420}});
    cases.push_back({14, [=] { shop().BuyFirstGift(); }, {150, 5, 1}});
    cases.push_back({15, [=] { wand().Buy(0); }, {80, 0, 1}});
    cases.push_back({16, [=] { wand().Buy(1); }, {100, 0, 5}});
    cases.push_back({17, [=] { wand().Buy(2); }, {150, 0, 8}});
    cases.push_back({18, [this] { Open<PanelMonsterGift>(game, PanelType::PanelMonsterGift).Buy(); }, every(0, 5, 2)});

    DesktopStore::SetApproving(true);
    ManagerData::Instance()->dataLevel.SetLevelUnlock(7, true);
    for (const Case& c : cases) {
        SCOPED_TRACE("product " + std::to_string(c.product));
        // Up to five lives are bought, and lives stop at five; starting from none lets the full
        // gain be seen.
        engine::Prefs::SetInt("LifeValue", 0);
        // The call takes a difference, so the current content is subtracted to land on exactly
        // 420, also after the bank has been emptied.
        Gold().ChangePiggyBankGoldValue(420 - Gold().GetPiggyBankGoldValue());
        const RewardVector before = Holding();
        engine::Host::ClearSentMessages();
        c.press();
        // Read before the approval delay has passed: the press alone must have sent one message,
        // for example 63 for product 13.
        EXPECT_EQ(engine::Host::SentMessages(), std::vector<int>{50 + c.product});
        game.StepSeconds(DesktopStore::kApprovalDelay + 0.1);
        RewardVector gained = Holding();
        for (std::size_t i = 0; i < gained.size(); ++i) gained[i] -= before[i];
        EXPECT_EQ(gained, c.goods);
        if (c.product == 13) {
            EXPECT_EQ(Gold().GetPiggyBankGoldValue(), 0);
        }
        // The shop or offer lies below the bonus panel, so panels are closed until none is left
        // and the next case starts from the bare scene.
        while (ManagerPanel::Instance()->TopPanel()) {
            ManagerPanel::Instance()->ExitPanel();
            game.StepSeconds(0.6);
        }
    }
}

// A buy button shows the price of the very product it asks the host for, in every shop and offer,
// and between them they sell every product there is.
TEST_F(PanelGoldShopTest, EveryBuyButtonShowsThePriceOfTheProductItAsksFor) {
    ManagerData::Instance()->dataLevel.SetLevelUnlock(7, true);
    // Fills the bank by the amount from which it can be collected, as its button sends no request
    // below that.
    Gold().ChangePiggyBankGoldValue(DataGold::piggyBankGoldCanCollectValue);
    std::set<int> sold;
    // An ASSERT failing inside this lambda ends the lambda and not the test, so the remaining
    // panels are still looked at.
    const auto pressEvery = [&](PanelType type) {
        SCOPED_TRACE("panel " + std::to_string(static_cast<int>(type)));
        PanelBase& panel = Open<PanelBase>(game, type);
        // The shop shows one gift pack until asked for more; this brings out the rest, whose
        // buttons belong to the check as well.
        if (auto* shop = dynamic_cast<PanelGoldShop*>(&panel)) shop->ShowAllGift();
        int pressed = 0;
        for (engine::Button* button : panel.gameObject->GetComponentsInChildren<engine::Button>()) {
            // Picks the buy buttons by object name, so a new one has to be called ButtonBuy and
            // own a child named Price to be covered.
            if (button->gameObject->name != "ButtonBuy") continue;
            const std::string shown = button->gameObject->FindChild("Price")->GetComponent<engine::Text>()->text;
            engine::Host::ClearSentMessages();
            button->onClick.Invoke();
            ASSERT_EQ(engine::Host::SentMessages().size(), 1u) << "the button showing " << shown;
            // Takes the base of the message range off again to get the product the host was really
            // asked for.
            const int product = engine::Host::SentMessages()[0] - SystemPorting::kBuyItem;
            ASSERT_NE(ProductCatalogue::Find(product), nullptr);
            EXPECT_EQ(shown, ProductCatalogue::Find(product)->price) << "product " << product;
            sold.insert(product);
            ++pressed;
        }
        EXPECT_GT(pressed, 0);
        while (ManagerPanel::Instance()->TopPanel()) {
            ManagerPanel::Instance()->ExitPanel();
            game.StepSeconds(0.6);
        }
    };
    for (PanelType type : {PanelType::PanelGoldShop, PanelType::PanelMagicWandGift, PanelType::PanelMonsterGift,
                           PanelType::PanelPiggyBank})
        pressEvery(type);
    // The set drops products sold in more than one place, such as the piggy bank's, so equal sizes
    // mean that none in the catalogue lacks a button.
    EXPECT_EQ(sold.size(), ProductCatalogue::All().size());
}

// The shop covers the scene's gold display, so a purchase's coins fly into the shop's own, drawn over
// the shop; once it closes, flights go to the scene's display again.
TEST_F(PanelGoldShopTest, APacksCoinsFlyIntoTheShopsOwnDisplayOverTheShop) {
    // Kept to compare with later: UIGold::instance is the display that flights go to, and it
    // changes as the shop opens and closes.
    UIGold* sceneGold = UIGold::instance.Get();
    ASSERT_NE(sceneGold, nullptr);
    DesktopStore::SetApproving(true);
    PanelGoldShop& shop = Open<PanelGoldShop>(game, PanelType::PanelGoldShop);
    EXPECT_EQ(UIGold::instance.Get(), shop.shopGold);
    shop.BuyGold(2);
    game.StepSeconds(DesktopStore::kApprovalDelay + 0.1);
    ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelBonus));
    // The 500 gold has been granted by now, but the display must not show it before the coins
    // arrive.
    EXPECT_EQ(shop.shopGold->goldValue->text, "0");
    ManagerPanel::Instance()->ExitPanel();
    game.StepSeconds(PanelBase::kMoveTime + 0.5);
    EXPECT_GT(shop.shopGold->FlyingGold(), 0);
    // The coins hang beside the display and not beneath it, so the search starts at its parent.
    const std::vector<engine::SpriteRenderer*> coins =
        shop.shopGold->gameObject->Parent()->GetComponentsInChildren<engine::SpriteRenderer>();
    ASSERT_FALSE(coins.empty());
    // On any other sorting layer the coins could end up hidden behind the shop's panel.
    for (engine::SpriteRenderer* coin : coins) EXPECT_EQ(coin->sortingLayer, ManagerPanel::kSortingLayer);
    game.StepSeconds(6.0);
    EXPECT_EQ(shop.shopGold->goldValue->text, "500");

    ManagerPanel::Instance()->ExitPanel();
    game.Step(1);
    EXPECT_EQ(UIGold::instance.Get(), sceneGold);
    EXPECT_EQ(sceneGold->goldValue->text, "500");

    // Opened a second time over itself, it still gives the flights back when it closes.
    Open<PanelGoldShop>(game, PanelType::PanelGoldShop);
    // The second opening finds the shop's own display as the current one. If that were remembered
    // as the one to return to, the scene's display would be lost after the close.
    Open<PanelGoldShop>(game, PanelType::PanelGoldShop);
    ManagerPanel::Instance()->ExitPanel();
    ManagerPanel::Instance()->ExitPanel();
    game.Step(1);
    EXPECT_EQ(UIGold::instance.Get(), sceneGold);
}

// Touches wait while a pack's coins fly, and whatever ends the flight, every display then shows the
// gold stored, with no coin left hanging.
TEST_F(PanelGoldShopTest, AFlightEndsOnTheStoredGoldWhateverInterruptsIt) {
    struct Case {
        const char* name;
        // Seconds the coins are left in the air before the interruption; 8.0 is enough for the
        // flight to end by itself, while 0.0 strikes right at its start.
        double flownBefore;
        std::function<void()> interrupt;
    };
    const Case cases[] = {
        {"the flight runs out", 8.0, [] {}},
        {"the shop closed as the coins leave", 0.0, [] { ManagerPanel::Instance()->ExitPanel(); }},
        {"the shop closed mid-flight", 2.0, [] { ManagerPanel::Instance()->ExitPanel(); }},
        {"the scene left mid-flight", 2.0,
         [this] {
             // Loading is not immediate, so the game runs until the panels have gone, for at most
             // three seconds.
             ManagerScene::Instance()->LoadScene(SceneName::Level);
             game.RunUntil([] { return ManagerPanel::Instance()->TopPanel() == nullptr; }, 3.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.OpenScene(SceneName::Level);
        game.Step(2);
        DesktopStore::SetApproving(true);
        PanelGoldShop& shop = Open<PanelGoldShop>(game, PanelType::PanelGoldShop);
        shop.BuyGold(2);
        game.StepSeconds(DesktopStore::kApprovalDelay + 0.1);
        ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelBonus));
        // Closes only the bonus panel, which starts the flight; the shop stays open underneath for
        // the interruption to act on.
        ManagerPanel::Instance()->ExitPanel();
        game.StepSeconds(PanelBase::kMoveTime + 0.1);
        ASSERT_GT(shop.shopGold->FlyingGold(), 0);
        EXPECT_FALSE(engine::EventSystem::InputEnabled()) << "touches wait for the coins";

        game.StepSeconds(c.flownBefore);
        c.interrupt();
        game.StepSeconds(1.0);
        // Input is switched off for the flight, so an interruption that forgot to switch it back
        // on would leave the game deaf to touches.
        EXPECT_TRUE(engine::EventSystem::InputEnabled());
        const std::string stored = std::to_string(Gold().GetGoldValue());
        EXPECT_EQ(UIGold::instance->goldValue->text, stored);
        // Opening the shop again shows whether its display or leftover coins kept anything from
        // the broken flight.
        PanelGoldShop& again = Open<PanelGoldShop>(game, PanelType::PanelGoldShop);
        EXPECT_EQ(again.shopGold->goldValue->text, stored);
        EXPECT_EQ(again.shopGold->FlyingGold(), 0);
        EXPECT_TRUE(again.shopGold->gameObject->Parent()->GetComponentsInChildren<engine::SpriteRenderer>().empty())
            << "no coin is left in the shop";
        ManagerPanel::Instance()->ExitPanel();
        game.Step(1);
    }
}

TEST(PanelGoldShopLayout, TheSectionsCloseUpOverWhatIsNotShown) {
    struct Case {
        const char* name;
        bool piggyBankOpen;
        std::vector<int> giftsBought;
        bool firstGiftBought;
        bool showAll;
        int giftsShown;
        // Worked out: the gift packs take 433 each plus 2, so goods[2] lies at -460 - 435 = -895
        // with one pack and at -1328 with two. A hidden piggy bank moves everything up by 390, and
        // a bought first gift moves goods[4] up by 390 but leaves goods[3] in place. The height is
        // goods[4]'s depth plus 45, as in 2505 + 45 = 2550.
        bool moreButton;
        // goods[1] to goods[4], then the list's height.
        std::array<float, 5> layout;
    };
    const std::vector<Case> cases = {
        {"everything on offer", true, {}, false, false, 1, true, {-460, -895, -2220, -2505, 2550}},
        {"level 7 locked", false, {}, false, false, 1, true, {-70, -505, -1830, -2115, 2160}},
        {"every gift pack bought", true, {0, 1, 2, 3, 4, 5}, false, false, 0, false, {-460, -462, -1787, -2072, 2117}},
        {"first gift bought", true, {}, true, false, 1, true, {-460, -895, -2220, -2115, 2160}},
        {"two packs left, all not asked for",
         true,
         {0, 2, 3, 5},
         false,
         false,
         1,
         true,
         {-460, -895, -2220, -2505, 2550}},
        {"two packs left, all asked for", true, {0, 2, 3, 5}, false, true, 2, false, {-460, -1328, -2653, -2938, 2983}},
        {"the last pack left", true, {0, 1, 2, 3, 4}, false, false, 1, false, {-460, -895, -2220, -2505, 2550}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for every case, because bought packs stay bought in the store and would spoil
        // the next layout.
        GameHarness game;
        game.OpenScene(SceneName::Level);
        game.Step(2);
        // Everything the layout depends on is set before the shop opens, since the sections are
        // checked as the opening leaves them.
        ManagerData::Instance()->dataLevel.SetLevelUnlock(7, c.piggyBankOpen);
        for (int gift : c.giftsBought) Gold().SetGiftBought(gift);
        engine::Prefs::SetInt("IsFirstGiftBought", c.firstGiftBought ? 1 : 0);
        PanelGoldShop& shop = Open<PanelGoldShop>(game, PanelType::PanelGoldShop);
        if (c.showAll) shop.ShowAllGift();
        int shown = 0;
        // ActiveSelf counts as 1 or 0, so the sum is the number of packs shown: one at most until
        // all are asked for.
        for (engine::GameObject* gift : shop.giftGoods) shown += gift->ActiveSelf();
        EXPECT_EQ(shown, c.giftsShown);
        EXPECT_EQ(shop.showMoreButton->ActiveSelf(), c.moreButton);
        EXPECT_EQ(shop.goods[0]->gameObject->ActiveSelf(), c.piggyBankOpen);
        EXPECT_EQ(shop.goods[3]->gameObject->ActiveSelf(), !c.firstGiftBought);
        for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(shop.goods[i]->anchoredPosition.y, c.layout[i - 1]) << i;
        EXPECT_FLOAT_EQ(shop.scroll->sizeDelta.y, c.layout[4]);
    }
}

TEST_F(PanelGoldShopTest, ThePiggyBankButtonAsksOnlyFromThreeHundred) {
    ManagerData::Instance()->dataLevel.SetLevelUnlock(7, true);
    // One short of the threshold, so the single coin added further down is what turns the button
    // on.
    Gold().ChangePiggyBankGoldValue(299);
    PanelGoldShop& shop = Open<PanelGoldShop>(game, PanelType::PanelGoldShop);
    EXPECT_EQ(shop.piggyBankGoldCountText->text, "299");
    EXPECT_EQ(shop.piggyBankButtonImage->sprite, shop.piggyBankButtonSprite[0]);
    // Pressing below the threshold must not reach the host. The message list stays empty, which
    // also proves that the 63 at the end comes from the second press.
    shop.BuyPiggyBank();
    EXPECT_TRUE(engine::Host::SentMessages().empty());
    // The shop follows the piggy bank while it is open.
    Gold().ChangePiggyBankGoldValue(1);
    EXPECT_EQ(shop.piggyBankGoldCountText->text, "300");
    EXPECT_EQ(shop.piggyBankButtonImage->sprite, shop.piggyBankButtonSprite[1]);
    shop.BuyPiggyBank();
    EXPECT_EQ(engine::Host::SentMessages(), std::vector<int>{63});
}

// The offer opens at the shop's 3rd, 6th and 10th close in the player's history, counted in the store,
// and its clock runs on while the game is closed.
TEST_F(PanelGoldShopTest, ClosingTheShopOpensTheWandOfferWhoseClockOutlivesARestart) {
    game.Clock().Set({2026, 100, 12, 0, 0});
    // Closes the shop once and tells whether the wand offer came up. The offer is closed again
    // too, so the next call starts without an open panel.
    auto closeShop = [this] {
        Open<PanelGoldShop>(game, PanelType::PanelGoldShop);
        ManagerPanel::Instance()->ExitPanel();
        game.Step(1);
        const bool offered = ManagerPanel::Instance()->IsTop(PanelType::PanelMagicWandGift);
        if (offered) {
            ManagerPanel::Instance()->ExitPanel();
            game.StepSeconds(0.6);
        }
        return offered;
    };
    std::vector<int> offeredAt;
    for (int close = 1; close <= 3; ++close)
        if (closeShop()) offeredAt.push_back(close);
    EXPECT_EQ(offeredAt, std::vector<int>{3});
    // The offer starts with 1200 seconds, which is twenty minutes.
    EXPECT_EQ(ManagerData::Instance()->dataMagicWandGift.GetMagicWandGiftTime(), 1200);

    // Five minutes pass and the game is restarted: 1200 - 300 = 900 seconds must be left, shown as
    // 00:15:00 on both the icon and the panel.
    game.Clock().AdvanceSeconds(300);
    game.Restart();
    game.OpenScene(SceneName::Level);
    game.Step(2);
    // Objects from before the restart are not used again; the icon is looked up in the newly
    // opened scene.
    engine::GameObject* icon = engine::GameObject::Find("/LevelScene/Canvas/UIMagicWandGiftIcon");
    ASSERT_NE(icon, nullptr);
    UIMagicWandGiftIcon& wand = *icon->GetComponent<UIMagicWandGiftIcon>();
    EXPECT_TRUE(wand.slot->ActiveSelf());
    EXPECT_EQ(wand.timeText->text, "00:15:00");
    PanelMagicWindPack& offer = Open<PanelMagicWindPack>(game, PanelType::PanelMagicWandGift);
    EXPECT_EQ(offer.timeText->text, "00:15:00");
    ManagerPanel::Instance()->ExitPanel();
    game.StepSeconds(0.6);

    game.Clock().AdvanceSeconds(900);
    // The icon looks at the time in intervals, so one of them has to pass before it can notice
    // that the remaining 900 seconds are over.
    game.StepSeconds(UIMagicWandGiftIcon::kTickInterval + 0.1);
    EXPECT_FALSE(wand.slot->ActiveSelf());
    // The panel itself still sells when its time is up.
    Open<PanelMagicWindPack>(game, PanelType::PanelMagicWandGift).Buy(0);
    // Product 15 gives 50 + 15 = 65. Only the last message matters here, whatever was sent before
    // it.
    EXPECT_EQ(engine::Host::SentMessages().back(), 65);
    ManagerPanel::Instance()->ExitPanel();
    game.StepSeconds(0.6);

    // Goes on from the three closes made before the restart, so the 6th and 10th are only hit if
    // the count was kept in the store.
    for (int close = 4; close <= 10; ++close)
        if (closeShop()) offeredAt.push_back(close);
    EXPECT_EQ(offeredAt, (std::vector<int>{3, 6, 10}));
    // Ten closes of the shop and no more: closing the wand offer in between must not be counted.
    EXPECT_EQ(engine::Prefs::GetInt(PanelGoldShop::kExitCountKey), 10);
}

}  // namespace
