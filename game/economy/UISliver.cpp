/*
 * Shows the stored sliver and opens the gold shop on a tap. Init draws the amount once, then
 * redraws it on the gold store's change event, through which the display follows sliver too.
 * BuildTemplate sets the text pointer that the redraw relies on.
 */
#include "game/economy/UISliver.h"

#include <string>

#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/data/ManagerData.h"
#include "game/economy/CurrencyDisplay.h"

void UISliver::Init() {
    ShowSliverValue();
    ManagerData::Instance()->dataGold.OnChangeGold.Subscribe(this, [this] { ShowSliverValue(); });
}

void UISliver::ShowSliverValue() {
    sliverValue->text = std::to_string(ManagerData::Instance()->dataGold.GetSliverValue());
}

void UISliver::ButtonAddGold() { CurrencyDisplay::OpenShop(PanelType::PanelGoldShop); }

void UISliver::BuildTemplate(engine::GameObject& root) {
    CurrencyDisplay parts = CurrencyDisplay::Build(root, "IconSliver", 1, 1);
    auto* display = root.AddComponent<UISliver>();
    display->sliverValue = parts.value;
    parts.button->onClick.Subscribe(display, [display] { display->ButtonAddGold(); });
}
