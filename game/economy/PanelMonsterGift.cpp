/*
 * Sells a single gift pack for money. The goods, the price and the number sent to ShopPurchase
 * come from one catalogue entry, so what the panel shows and what it asks for stay in step.
 * BuildTemplate fills in everything once; nothing is redrawn on entry.
 */
#include "game/economy/PanelMonsterGift.h"

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/ProductCatalogue.h"
#include "game/economy/RewardStrip.h"
#include "game/economy/ShopPurchase.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr const char* kTitle = "Monster Gift";
constexpr const char* kHeadline = "A monster brought you a gift!";
constexpr glm::vec2 kBodySize{620.f, 820.f};
}  // namespace

namespace {
// The one place that picks the product: changing the kind here changes the contents, the price and
// the purchase together.
const Product& Gift() { return ProductCatalogue::Of(ProductKind::MonsterGift); }
}  // namespace

// Only starts the purchase; no goods are granted here.
void PanelMonsterGift::Buy() { ShopPurchase::Buy(Gift().number); }

void PanelMonsterGift::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelMonsterGift>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    engine::GameObject* slot = frame.slot;
    UiLabel::Label(slot, "Headline", kHeadline, 36, {0.f, 270.f}, {520.f, 90.f});
    UiBuild::Image(slot, "Monster", "MonsterGift", {0.f, 70.f}, {300.f, 280.f})->raycastTarget = false;
    engine::Image* card = UiBuild::Image(slot, "Contents", "ShopCard", {0.f, -150.f}, {560.f, 150.f});
    card->sliced = true;
    // Drawn from the catalogue's goods, so a change to the pack needs no change to this layout.
    RewardStrip::Build(card->gameObject, Gift().goods, {0.f, 4.f}, 66.f);
    engine::Button* buy =
        UiBuild::Button(slot, "ButtonBuy", "ButtonGreen", {0.f, -300.f}, {280.f, 104.f}, [panel] { panel->Buy(); });
    buy->gameObject->AddComponent<UIButtonAni>();
    // The price is copied into the label at build time and is not refreshed later.
    engine::Text* price =
        UiBuild::Text(buy->gameObject, "Price", std::string(Gift().price), 44, {0.f, 4.f}, {240.f, 84.f}, UiBuild::kTextLight);
    price->bold = true;
}
