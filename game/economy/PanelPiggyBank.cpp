/*
 * Shows the gold saved in the piggy bank and sells it for money once there is enough. Open is
 * given which of three messages to show, stores that choice and enters the panel; OnEnter then
 * draws the message, the amount, the button and the coins. The amount is read from the gold data
 * each time it is needed, so drawing and buying both go by the current value.
 */
#include "game/economy/PanelPiggyBank.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/economy/PiggyBankArt.h"
#include "game/economy/ProductCatalogue.h"
#include "game/economy/ShopPurchase.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr const char* kTitle = "Piggy bank";
// The order matters: Open's argument, showText and textGo all use these positions.
constexpr std::array<const char*, 3> kTexts{"Every star you win adds gold to your piggy bank",
                                            "Your piggy bank can be opened now", "Your piggy bank is full!"};
constexpr const char* kFull = "Full";
constexpr glm::vec2 kBodySize{620.f, 820.f};

int Content() { return ManagerData::Instance()->dataGold.GetPiggyBankGoldValue(); }
}  // namespace

void PanelPiggyBank::OnEnter() { ShowPiggyBank(); }

void PanelPiggyBank::ShowPiggyBank() {
    for (std::size_t i = 0; i < textGo.size(); ++i) textGo[i]->SetActive(showText[i]);
    const int gold = Content();
    goldCountText->text = std::to_string(gold);
    fullText->SetActive(gold >= DataGold::piggyBankGoldMaxValue);
    // The second sprite marks a bank that can be opened. Only the look changes here: the button
    // still takes taps, and BuyContent turns away those that come too early.
    buttonImage->sprite = buttonSprite[gold >= DataGold::piggyBankGoldCanCollectValue ? 1 : 0];
    // A temporary view over the stored coins, with no first part, is enough to redraw them for
    // this amount.
    PiggyBankArt{nullptr, coins}.Show(gold);
}

void PanelPiggyBank::BuyPiggyBank() { BuyContent(); }

void PanelPiggyBank::BuyContent() {
    // The amount is read afresh at the tap; exactly the collectable value is enough, one less does
    // nothing.
    if (Content() < DataGold::piggyBankGoldCanCollectValue) return;
    ShopPurchase::Buy(ProductCatalogue::Of(ProductKind::PiggyBank).number);
}

void PanelPiggyBank::Open(int shown) {
    // Set before the panel is entered, because the drawing on entry reads it. Open(1) gives false,
    // true, false, so only the second message shows; a number outside 0 to 2 shows none.
    showText = {shown == 0, shown == 1, shown == 2};
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelPiggyBank);
}

void PanelPiggyBank::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelPiggyBank>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    engine::GameObject* slot = frame.slot;
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        // All three messages are built at the same position, and ShowPiggyBank activates the
        // chosen one.
        engine::Text* text =
            UiLabel::Label(slot, "Text" + std::to_string(i), kTexts[i], 36, {0.f, 250.f}, {520.f, 110.f});
        panel->textGo[i] = text->gameObject;
    }
    PiggyBankArt art = PiggyBankArt::Build(slot, {0.f, 40.f}, {330.f, 278.f});
    // Only the coins are kept, as they are the part that changes with the amount.
    panel->coins = art.coins;
    engine::Text* full =
        UiLabel::Label(slot, "FullText", kFull, 44, {0.f, 200.f - 40.f}, {300.f, 60.f}, UiBuild::kTextLight);
    panel->fullText = full->gameObject;
    engine::Image* bar = UiBuild::Image(slot, "GoldBar", "CurrencyBar", {0.f, -150.f}, {300.f, 80.f});
    UiBuild::Image(bar->gameObject, "Gold", "IconGold", {-110.f, 0.f}, {86.f, 86.f})->raycastTarget = false;
    panel->goldCountText =
        UiBuild::Text(bar->gameObject, "Count", "", 40, {30.f, 2.f}, {200.f, 70.f}, UiBuild::kTextLight);
    panel->goldCountText->bold = true;
    engine::Button* buy = UiBuild::Button(slot, "ButtonBuy", "ButtonGreen", {0.f, -280.f}, {280.f, 104.f},
                                          [panel] { panel->BuyPiggyBank(); });
    buy->gameObject->AddComponent<UIButtonAni>();
    // Kept so that ShowPiggyBank can swap the button's sprite.
    panel->buttonImage = buy->GetComponent<engine::Image>();
    engine::Text* price = UiBuild::Text(buy->gameObject, "Price", std::string(ProductCatalogue::Of(ProductKind::PiggyBank).price),
                                        44, {0.f, 4.f}, {240.f, 84.f}, UiBuild::kTextLight);
    price->bold = true;
}
