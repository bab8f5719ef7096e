/*
 * Ties the economy's panels, displays and commands to the engine and the platform by name or by
 * callback. Apart from GoldFlightEffects, which registers its own templates, it only passes on
 * function addresses, so no panel is built here. It has to run before a template is asked for by
 * name, a console command is typed or the store answers, because each of those goes through what
 * is set here.
 */
#include "game/economy/Registry.h"

#include "engine/services/HostConsole.h"
#include "engine/services/Resources.h"
#include "game/economy/BonusConsoleCommand.h"
#include "game/economy/GoldFlightEffects.h"
#include "game/economy/PanelBonus.h"
#include "game/economy/PanelDaily.h"
#include "game/economy/PanelGoldShop.h"
#include "game/economy/PanelLifeShop.h"
#include "game/economy/PanelMagicWindPack.h"
#include "game/economy/PanelMonsterGift.h"
#include "game/economy/PanelPiggyBank.h"
#include "game/economy/PanelSpin.h"
#include "game/economy/RewardGrant.h"
#include "game/economy/ShopConsoleCommand.h"
#include "game/economy/ShopPurchase.h"
#include "game/economy/SpinConsoleCommand.h"
#include "game/economy/UIGold.h"
#include "game/economy/UILife.h"
#include "game/economy/UISliver.h"
#include "game/platform/DesktopStore.h"
#include "game/platform/SystemNotify.h"

void RegisterEconomy() {
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelBonus", &PanelBonus::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelDaily", &PanelDaily::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelGoldShop", &PanelGoldShop::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelLifeShop", &PanelLifeShop::BuildTemplate);
    // The template's name and the class's name differ; a lookup has to use the string.
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelMagicWandGift", &PanelMagicWindPack::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelMonsterGift", &PanelMonsterGift::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelPiggyBank", &PanelPiggyBank::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelSpin", &PanelSpin::BuildTemplate);
    // Takes its name from the class, so code that loads the display can use the same constant.
    engine::Resources::RegisterTemplate(UIGold::kTemplate, &UIGold::BuildTemplate);
    engine::Resources::RegisterTemplate(UILife::kTemplate, &UILife::BuildTemplate);
    engine::Resources::RegisterTemplate(UISliver::kTemplate, &UISliver::BuildTemplate);
    GoldFlightEffects::RegisterTemplates();
    engine::HostConsole::RegisterCommand("bonus", &BonusConsoleCommand::Run);
    engine::HostConsole::RegisterCommand("shop", &ShopConsoleCommand::Run);
    engine::HostConsole::RegisterCommand("spin", &SpinConsoleCommand::Run);
    // A purchase answer is a product number and goes through ShopPurchase; a reward arrives as a
    // finished vector and is granted directly.
    SystemNotify::SetPurchaseHandler(&ShopPurchase::Deliver);
    SystemNotify::SetRewardHandler(&RewardGrant::Grant);
    DesktopStore::SetUnavailableHandler(&PanelGoldShop::ShowNotAvailable);
}
