/*
 * Offers three packs for money beside a countdown. BuildTemplate makes one card per pack from the
 * product catalogue, and a card's button passes its index to Buy, which hands the product's number
 * to ShopPurchase and grants nothing itself. The countdown is read from the saved offer data on
 * Init, on entry and on every Update, so the panel holds no clock of its own.
 */
#include "game/economy/PanelMagicWindPack.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ClockText.h"
#include "game/data/ManagerData.h"
#include "game/economy/ProductCatalogue.h"
#include "game/economy/RewardStrip.h"
#include "game/economy/ShopPurchase.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr const char* kTitle = "Magic Wand Offer";
constexpr const char* kEndsIn = "Offer ends in";
constexpr glm::vec2 kBodySize{640.f, 960.f};
constexpr glm::vec2 kPackSize{580.f, 210.f};
}  // namespace

void PanelMagicWindPack::Init() {
    PanelBase::Init();
    // Writes through timeText, so BuildTemplate must have set that pointer before Init runs.
    ShowTime();
}

void PanelMagicWindPack::OnEnter() { ShowTime(); }

// The clock runs while the panel is shown; the text changes once a second.
void PanelMagicWindPack::Update() { ShowTime(); }

void PanelMagicWindPack::ShowTime() {
    std::string shown = HoursMinutesSeconds(ManagerData::Instance()->dataMagicWandGift.GetMagicWandGiftTime());
    // Update comes here far more often than the seconds change, so the text is assigned only when
    // it differs.
    if (timeText->text != shown) timeText->text = std::move(shown);
}

void PanelMagicWindPack::Buy(int index) {
    // The remaining time is not checked, so a pack can still be bought after the countdown ends.
    ShopPurchase::Buy(ProductCatalogue::Of(ProductKind::MagicWandPack, index).number);
}

void PanelMagicWindPack::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelMagicWindPack>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    engine::GameObject* slot = frame.slot;
    UiBuild::Image(slot, "Wand", "MagicWand", {-170.f, 300.f}, {150.f, 150.f})->raycastTarget = false;
    UiLabel::Label(slot, "EndsIn", kEndsIn, 30, {70.f, 330.f}, {300.f, 50.f});
    engine::Image* clock = UiBuild::Image(slot, "Clock", "CurrencyBar", {70.f, 275.f}, {240.f, 66.f});
    clock->raycastTarget = false;
    panel->timeText = UiBuild::Text(clock->gameObject, "Time", "", 38, {0.f, 2.f}, {210.f, 60.f}, UiBuild::kTextLight);
    panel->timeText->bold = true;
    for (int i = 0; i < 3; ++i) {
        // Cards step down by their height plus a gap of 16, that is 226: their centres lie at 110,
        // -116 and -342. The last one ends at -447, inside the body's half height of 480.
        engine::Image* card = UiBuild::Image(slot, "Pack" + std::to_string(i), "ShopCard",
                                             {0.f, 110.f - static_cast<float>(i) * (kPackSize.y + 16.f)}, kPackSize);
        card->sliced = true;
        // The pictures are numbered from 1, the catalogue's packs from 0.
        UiBuild::Image(card->gameObject, "Wands", "MagicWandPack" + std::to_string(i + 1), {-205.f, 0.f},
                       {150.f, 150.f})
            ->raycastTarget = false;
        const Product& pack = ProductCatalogue::Of(ProductKind::MagicWandPack, i);
        RewardStrip::Build(card->gameObject, pack.goods, {-20.f, 10.f}, 84.f);
        // The index is captured by value, so each button keeps its own pack after the loop has
        // ended.
        engine::Button* buy = UiBuild::Button(card->gameObject, "ButtonBuy", "ButtonGreen", {180.f, 0.f}, {190.f, 88.f},
                                              [panel, i] { panel->Buy(i); });
        buy->gameObject->AddComponent<UIButtonAni>();
        engine::Text* price = UiBuild::Text(buy->gameObject, "Price", std::string(pack.price), 34,
                                            {0.f, 3.f}, {160.f, 70.f}, UiBuild::kTextLight);
        price->bold = true;
    }
}
