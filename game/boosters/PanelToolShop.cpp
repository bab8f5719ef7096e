/*
 * Sells the tool named by toolIndex, offering three quantities at three prices. The opener sets
 * toolIndex first; OnEnter then fills the offers from the DataTool tables, and a tap on an offer's
 * button leads to BuyTool. BuyTool checks everything again from the data and does not rely on how
 * the offers are drawn. Offer index i means the same entry in the widget arrays, the quantities
 * and the price row.
 */
#include "game/boosters/PanelToolShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boosters/ToolLook.h"
#include "game/data/ManagerData.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"

namespace {
constexpr glm::vec2 kBodySize{620.f, 640.f};
constexpr const char* kTitle = "Tools";
constexpr glm::vec4 kOfferColor{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kRefusedColor{0.6f, 0.6f, 0.6f, 1.f};

// Tools count from 1 and table rows from 0, so tool 5 with offer 2 reads toolPrice[4][2]. Neither
// index is checked here: callers must pass a valid tool and an offer below kOffers.
int Price(int tool, int index) {
    return DataTool::toolPrice[static_cast<std::size_t>(tool - 1)][static_cast<std::size_t>(index)];
}
}  // namespace

void PanelToolShop::OnEnter() {
    // An index outside 1 to 7 is shown as tool 1, which keeps the table lookups in range. BuyTool
    // makes no such replacement and refuses the sale.
    const int tool = ToolLook::IsTool(toolIndex) ? toolIndex : 1;
    ToolLook::ShowName(*toolName, tool);
    // A full stock would take the gold and add nothing.
    const bool full = ManagerData::Instance()->dataTool.GetToolCount(tool) >= DataTool::toolMaxValue;
    for (int i = 0; i < kOffers; ++i) {
        const auto offer = static_cast<std::size_t>(i);
        toolImage[offer]->sprite = ToolLook::Sprite(tool);
        countText[offer]->text = "x" + std::to_string(DataTool::toolCount[offer]);
        priceText[offer]->text = std::to_string(Price(tool, i));
        // The grey is only a tint and the button still takes taps; the refusal itself is made in
        // BuyTool.
        buyButton[offer]->GetComponent<engine::Image>()->color = full ? kRefusedColor : kOfferColor;
    }
}

void PanelToolShop::BuyTool(int index) {
    // These tests come before Price, which indexes the table unchecked.
    if (index < 0 || index >= kOffers || !ToolLook::IsTool(toolIndex)) return;
    DataTool& tools = ManagerData::Instance()->dataTool;
    // The limit is tested against the stock before the purchase, so one tool below toolMaxValue is
    // still enough to buy any of the offers.
    if (!tools.GetToolUnlock(toolIndex) || tools.GetToolCount(toolIndex) >= DataTool::toolMaxValue) return;
    DataGold& gold = ManagerData::Instance()->dataGold;
    const int price = Price(toolIndex, index);
    // Asked before the transaction opens, so a player short of gold leaves with neither gold nor
    // stock changed and this panel still open.
    if (!CurrencyDisplay::HasGoldOrOpensShop(price)) return;
    {
        // The gold and the tools it buys are one purchase: a game killed here keeps both or neither.
        engine::Prefs::Transaction purchase;
        gold.ChangeGoldValue(-price);
        tools.ChangeToolValue(toolIndex, DataTool::toolCount[static_cast<std::size_t>(index)]);
    }
    // Outside the block on purpose: the transaction has ended by the time the panel starts to
    // close.
    ButtonExit();
}

namespace {
// Builds one offer card and files its parts under the same index in the panel's arrays. The count
// and price start empty because OnEnter writes them at each opening; tool 1's picture is likewise
// just a placeholder.
void BuildOffer(engine::GameObject* slot, PanelToolShop& panel, int index) {
    const auto i = static_cast<std::size_t>(index);
    // Cards 0, 1 and 2 stand at x = -190, 0 and 190, which leaves a gap of 15 between cards 175
    // wide.
    const float x = (static_cast<float>(index) - 1.f) * 190.f;
    engine::Image* card =
        UiBuild::Image(slot, "Offer" + std::to_string(index + 1), "BonusItemSlot", {x, -40.f}, {175.f, 330.f});
    engine::GameObject* face = card->gameObject;
    panel.toolImage[i] = UiBuild::Image(face, "Tool", ToolLook::Sprite(1), {0.f, 70.f}, {120.f, 120.f});
    panel.toolImage[i]->raycastTarget = false;
    panel.countText[i] = UiBuild::Text(face, "Count", "", 44, {0.f, -20.f}, {160.f, 60.f});
    panel.countText[i]->bold = true;
    // The handler keeps a weak handle and the index by value, as both the panel and this
    // function's locals may be gone when it runs.
    engine::Weak<PanelToolShop> owner(&panel);
    panel.buyButton[i] =
        UiBuild::Button(face, "ButtonBuy", "ButtonGreen", {0.f, -110.f}, {160.f, 76.f}, [owner, index] {
            if (PanelToolShop* p = owner.Get()) p->BuyTool(index);
        });
    engine::GameObject* buy = panel.buyButton[i]->gameObject;
    UiBuild::Image(buy, "Gold", "IconGold", {-50.f, 2.f}, {48.f, 48.f})->raycastTarget = false;
    panel.priceText[i] = UiBuild::Text(buy, "Price", "", 32, {18.f, 3.f}, {104.f, 56.f}, UiBuild::kTextLight);
    panel.priceText[i]->bold = true;
}

}  // namespace

void PanelToolShop::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelToolShop>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    // The frame's title stays fixed as the heading, so the tool's name gets a label of its own.
    panel->toolName = UiBuild::Text(frame.slot, "ToolName", "", 44, {0.f, 190.f}, {540.f, 64.f});
    panel->toolName->bold = true;
    for (int i = 0; i < PanelToolShop::kOffers; ++i) BuildOffer(frame.slot, *panel, i);
}
