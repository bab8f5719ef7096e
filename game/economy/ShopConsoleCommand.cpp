// The console's "shop" command, for looking at the offers without earning them: "shop piggy 420"
// puts 420 gold in the piggy bank, "shop wand" opens the magic wand offer for its twenty minutes,
// "shop buy 3" presses the buy button of product 3, "shop end" opens the gold shop at the end of its list,
// "shop close" closes the panel on top (the reward panel, whose coins then fly).
#include "game/economy/ShopConsoleCommand.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/services/HostConsole.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/ManagerData.h"
#include "game/economy/ShopPurchase.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelBase.h"

namespace {
bool Number(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ShopConsoleCommand::Run(std::string_view arguments) {
    const std::size_t space = arguments.find(' ');
    const std::string_view what = arguments.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : arguments.substr(space + 1);
    ManagerData& data = *ManagerData::Instance();
    int value = 0;
    if (what == "end" && rest.empty()) {
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelGoldShop);
        if (PanelBase* shop = ManagerPanel::Instance()->TopPanel())
            if (auto* list = shop->gameObject->GetComponentInChildren<engine::ScrollRect>())
                list->SetVerticalNormalizedPosition(0.f);
        return true;
    }
    if (what == "close" && rest.empty()) {
        ManagerPanel::Instance()->ExitPanel();
        return true;
    }
    if (what == "wand" && rest.empty()) {
        data.dataMagicWandGift.SetMagicWandGiftTime();
        return true;
    }
    if (!Number(rest, value)) return false;
    if (what == "piggy") {
        // Held within the bank before the difference is taken, which an int at either end would overflow.
        const int held = std::clamp(value, 0, DataGold::piggyBankGoldMaxValue);
        data.dataGold.ChangePiggyBankGoldValue(held - data.dataGold.GetPiggyBankGoldValue());
        return true;
    }
    if (what == "buy") {
        ShopPurchase::Buy(value);
        return true;
    }
    return false;
}
