/*
 * Opens the farm's capacity and animal panels over the real farm scene and presses their buttons
 * by calling the handlers. Each press is checked in three places: the panel's own texts, the
 * stored gold and farm data, and the farm display behind the panel. Amounts are put straight into
 * Prefs, and the data classes pick them up at the next press.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "game/data/ManagerData.h"
#include "game/farm/PanelAnimal.h"
#include "game/farm/PanelFarmCapacity.h"
#include "game/farm/UIFarm.h"
#include "game/farm/UIFarmController.h"
#include "game/frame/ManagerPanel.h"
#include "support/GameHarness.h"

namespace {
using engine::Prefs;

class FarmPanelsTest : public testing::Test {
protected:
    FarmPanelsTest() {
        game.OpenScene(SceneName::Farm);
        game.Step(3);
    }
    template <class Panel>
    Panel& Open(PanelType type) {
        // The panel is entered by type and then looked up in the manager's dictionary, after 0.6 s
        // for it to open.
        ManagerPanel::Instance()->EnterPanel(type);
        game.StepSeconds(0.6);
        return *ManagerPanel::Instance()->panelResourcesDictionary.at(type)->GetComponent<Panel>();
    }
    static UIFarm& Display() { return *engine::GameObject::Find("/FarmScene")->GetComponentInChildren<UIFarm>(); }
    DataFarm& farm() { return ManagerData::Instance()->dataFarm; }
    DataGold& gold() { return ManagerData::Instance()->dataGold; }

    // The sizes as the panel shows them, the arrow between them written ">".
    static std::string Capacity(const PanelFarmCapacity& panel) {
        // At the largest size there is no next one: the arrow is hidden and the text is a single
        // number such as "10" instead of "1 > 2".
        if (!panel.capacityArrow->ActiveSelf()) return panel.capacityText->text;
        EXPECT_TRUE(panel.nextCapacityText->gameObject->ActiveSelf());
        return panel.capacityText->text + " > " + panel.nextCapacityText->text;
    }

    GameHarness game;
};

TEST_F(FarmPanelsTest, TheCapacityPanelWalksThePricesAndTheDisplayFollows) {
    Prefs::SetInt("GoldValue", 200);
    auto& panel = Open<PanelFarmCapacity>(PanelType::PanelFarmCapacity);
    EXPECT_EQ(Capacity(panel), "1 > 2");
    EXPECT_TRUE(panel.freeText->gameObject->ActiveSelf());
    EXPECT_FALSE(panel.priceText->gameObject->ActiveSelf());
    EXPECT_EQ(Display().farmText->text, "0/1");

    // The first expansion is free, so the gold stays at 200. The second costs 120 and leaves 80,
    // and the third, at 250, is refused with the capacity still 3.
    panel.ButtonExpand();
    EXPECT_EQ(gold().GetGoldValue(), 200);
    EXPECT_EQ(Capacity(panel), "2 > 3");
    EXPECT_EQ(panel.priceText->text, "120");
    EXPECT_EQ(Display().farmText->text, "0/2");
    panel.ButtonExpand();
    EXPECT_EQ(gold().GetGoldValue(), 80);
    panel.ButtonExpand();
    EXPECT_EQ(farm().GetFarmCapacity(), 3) << "250 gold is more than 80";
    EXPECT_EQ(gold().GetGoldValue(), 80);

    // Jumps to the last step by changing the store under the open panel. The press must work from
    // the stored 9, not from the 3 the panel last showed. It takes all 5000 gold and reaches 10,
    // where no price or button is left.
    Prefs::SetInt("FarmCapacity", 9);
    Prefs::SetInt("GoldValue", 5000);
    panel.ButtonExpand();
    EXPECT_EQ(Capacity(panel), "10");
    EXPECT_EQ(panel.priceText->text, "????");
    EXPECT_FALSE(panel.expandButton->ActiveSelf());
    EXPECT_EQ(gold().GetGoldValue(), 0);
}

TEST_F(FarmPanelsTest, TheAnimalPanelBuysAndSellsAndItsCountFollows) {
    Prefs::SetInt("GoldValue", 300);
    Prefs::SetInt("FarmCapacity", 3);
    // The kind is a static field of the panel, so it is set before the panel opens and its texts
    // are filled in.
    PanelAnimal::animalType = AnimalType::Animal01Chicken;
    auto& panel = Open<PanelAnimal>(PanelType::PanelAnimal);
    EXPECT_EQ(panel.animalCountText->text, "Owned:x0");
    EXPECT_EQ(panel.animalProducingText->text, "1000/2.5H");
    EXPECT_EQ(panel.buyPriceText->text, "50");
    EXPECT_EQ(panel.sellPriceText->text, "16");

    // Two chickens at 50 each fill two of the three places, and the scene must gain an object for
    // each. Selling one gives back 16, so the gold ends at 300 - 100 + 16 = 216.
    panel.ButtonBuy();
    panel.ButtonBuy();
    EXPECT_EQ(panel.animalCountText->text, "Owned:x2");
    EXPECT_EQ(Display().farmText->text, "2/3");
    EXPECT_EQ(UIFarmController::Instance->animalGo[0].size(), 2u);
    panel.ButtonSell();
    EXPECT_EQ(panel.animalCountText->text, "Owned:x1");
    EXPECT_EQ(gold().GetGoldValue(), 300 - 100 + 16);
    EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelAnimal)) << "the panel stays for more";
}

}  // namespace
