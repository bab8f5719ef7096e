/*
 * Builds the gold shop as a scrolling list of sections and keeps it in step with what the player
 * has bought. The Show methods copy stored data and catalogue prices into the widgets; ShowGift
 * decides which pack cards are on, and ShowPos, which must come after it, stacks the sections by
 * what is visible. Buttons hand a catalogue product number to ShopPurchase, or go through
 * PanelPiggyBank. While open, the shop puts its own gold display in UIGold::instance, and Close
 * gives the scene's back and counts the visit towards the magic wand offer.
 */
#include "game/economy/PanelGoldShop.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelPiggyBank.h"
#include "game/economy/PiggyBankArt.h"
#include "game/economy/ProductCatalogue.h"
#include "game/economy/RewardStrip.h"
#include "game/economy/ShopPurchase.h"
#include "game/economy/UIGold.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"
#include "game/ui/Language.h"
#include "game/ui/UINotice.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr const char* kTitle = "Gold Shop";
constexpr const char* kPiggyBankTitle = "Piggy bank";
constexpr const char* kPiggyBankHint = "Win levels to fill it with gold";
constexpr const char* kGiftTitle = "Gift Pack";
constexpr const char* kShowMore = "More gift packs";
constexpr const char* kGoldTitle = "Gold";
constexpr const char* kFirstGiftTitle = "First purchase gift";
constexpr const char* kFooter = "Prices are charged by your store";
// The piggy bank section shows once this level is unlocked.
constexpr int kPiggyBankLevel = 7;
// The magic wand offer opens at these closes of the shop in the player's history.
constexpr std::array<int, 3> kWandOfferCloses{3, 6, 10};

constexpr float kHeaderHeight = 250.f;
constexpr float kListWidth = 680.f;
constexpr float kCardWidth = 660.f;
// What the list takes with every section shown and one gift pack.
constexpr float kFullHeight = 2550.f;
// ShowPos writes this height as a plain 390 when it closes the gap of a hidden piggy bank, so the
// two have to change together.
constexpr float kPiggyBankHeight = 390.f;

bool PiggyBankOpen() { return ManagerData::Instance()->dataLevel.GetLevelUnlock(kPiggyBankLevel); }
bool FirstGiftBought() { return engine::Prefs::GetInt("IsFirstGiftBought") == 1; }
}  // namespace

void PanelGoldShop::Init() {
    PanelBase::Init();
    auto* rect = GetComponent<engine::RectTransform>();
    rect->Stretch();
    DataGold& gold = ManagerData::Instance()->dataGold;
    // The three subscriptions redraw only what their event touches, so a purchase shows while the
    // shop is open.
    gold.OnChangePiggyBankGold.Subscribe(this, [this] { ShowPiggyBank(); });
    // A bought pack changes the number of cards on show, so the sections below must be stacked
    // anew, after ShowGift has switched the cards.
    gold.OnChangeGiftType.Subscribe(this, [this] {
        ShowGift();
        ShowPos();
    });
    gold.OnChangeGold.Subscribe(this, [this] { ShowGold(); });
    // The shop's display follows the gold from now on, but the scene's keeps the coin flights
    // until the shop is shown.
    const engine::Weak<UIGold> scene = UIGold::instance;
    // This puts the shop's display into UIGold::instance, which is why the scene's was saved just
    // above and is put back just below.
    shopGold->Init();
    UIGold::instance = scene;
}

void PanelGoldShop::Enter() {
    gameObject->SetActive(true);
    gameObject->SetAsLastSibling();
    // Opened again while shown, it keeps the scene's display it already holds.
    if (UIGold::instance.Get() != shopGold) sceneGold_ = UIGold::instance;
    // From here on, code that looks up the gold display finds the one in the shop's header, so
    // coins fly there and not to the display behind the shop.
    UIGold::instance = engine::Weak<UIGold>(shopGold);
    shopGold->ShowGoldValue();
    OnEnter();
}

void PanelGoldShop::Close() {
    gameObject->SetActive(false);
    // Gives the scene's display back only if the shop's is still the current one; a display set by
    // someone else meanwhile is left alone.
    if (UIGold::instance.Get() == shopGold) UIGold::instance = sceneGold_;
    // Counts this close too: with 5 stored, count is 6, which is in the list, so the offer opens.
    // After the tenth close no number matches again.
    const int count = engine::Prefs::GetInt(kExitCountKey) + 1;
    const bool opensOffer =
        std::find(kWandOfferCloses.begin(), kWandOfferCloses.end(), count) != kWandOfferCloses.end();
    {
        // The count and the offer it opens, or neither.
        engine::Prefs::Transaction closed;
        engine::Prefs::SetInt(kExitCountKey, count);
        if (opensOffer) ManagerData::Instance()->dataMagicWandGift.SetMagicWandGiftTime();
    }
    // Entered after the block above has ended, so the count and the offer's time belong to a
    // finished transaction by the time the panel opens.
    if (opensOffer) ManagerPanel::Instance()->EnterPanel(PanelType::PanelMagicWandGift);
}

// ShowPos comes last because it measures the gift cards that ShowGift has just switched on or off.
void PanelGoldShop::OnEnter() {
    ShowPiggyBank();
    ShowGift();
    ShowGold();
    ShowPos();
}

void PanelGoldShop::ShowPiggyBank() {
    const int gold = ManagerData::Instance()->dataGold.GetPiggyBankGoldValue();
    piggyBankGoldCountText->text = std::to_string(gold);
    // Sprite 1 is for a bank that has reached the amount from which it can be collected, that
    // amount included; sprite 0 is for anything below.
    piggyBankButtonImage->sprite = piggyBankButtonSprite[gold >= DataGold::piggyBankGoldCanCollectValue ? 1 : 0];
    // Only the coins are handed over, since they are the one part of the art kept from the build.
    PiggyBankArt{nullptr, piggyBankCoins}.Show(gold);
}

void PanelGoldShop::ShowGift() {
    const DataGold& gold = ManagerData::Instance()->dataGold;
    int unbought = 0;
    for (std::size_t i = 0; i < giftGoods.size(); ++i) {
        const bool bought = gold.IsGiftBought(static_cast<int>(i));
        unbought += !bought;
        // In the short list only the first unbought pack is shown. If pack 0 is bought and the
        // others are not, card 0 goes off, card 1 comes on, and cards 2 to 5 are skipped here,
        // staying off as they were built. The count still runs on, as the button below needs it.
        if (!showAllGift && unbought > 1) continue;
        giftGoods[i]->SetActive(!bought);
    }
    // Offered only when it would reveal something: at least two packs unbought and the list still
    // short.
    showMoreButton->SetActive(unbought > 1 && !showAllGift);
}

void PanelGoldShop::ShowAllGift() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    showMoreButton->SetActive(false);
    // Must be set before ShowGift, which reads it. Nothing in these methods clears it, so the list
    // stays long when the shop is opened again.
    showAllGift = true;
    ShowGift();
    ShowPos();
}

void PanelGoldShop::ShowGold() {
    for (std::size_t i = 0; i < goldPriceText.size(); ++i) {
        // The catalogue counts gold packs from 0, as the text arrays do, whereas BuyGold takes
        // them from 1.
        const Product& pack = ProductCatalogue::Of(ProductKind::GoldPack, static_cast<int>(i));
        goldPriceText[i]->text = std::string(pack.price);
        goldCountText[i]->text = std::to_string(pack.goods[RewardIndex::Gold]);
    }
}

void PanelGoldShop::ShowPos() {
    // p is 1 when the piggy bank is shown and f is 1 when the first purchase gift is gone; both
    // serve as factors in the sums below.
    const float p = PiggyBankOpen() ? 1.f : 0.f;
    const float f = FirstGiftBought() ? 1.f : 0.f;
    int shown = 0;
    for (engine::GameObject* gift : giftGoods) {
        // Hidden cards take no place, so the visible ones close up from the top whatever their
        // index.
        if (!gift->ActiveSelf()) continue;
        gift->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -kGiftItemHeight * shown});
        ++shown;
    }
    // How far the sections under the gift packs move, measured from a layout with one card. One
    // card gives 0, three give minus two card heights and push them down, and none gives plus one
    // card height and pulls them up.
    const float c = kGiftItemHeight - kGiftItemHeight * static_cast<float>(shown);
    goods[0]->gameObject->SetActive(p == 1.f);
    // Positions are negative because they run down from the top of the list. The two values differ
    // by 390, the height the hidden piggy bank frees, and so do the pairs below.
    goods[1]->SetAnchoredPosition({0.f, p == 1.f ? -460.f : -70.f});
    goods[2]->SetAnchoredPosition({0.f, c + (p == 1.f ? -895.f : -505.f)});
    goods[3]->gameObject->SetActive(f == 0.f);
    goods[3]->SetAnchoredPosition({0.f, c + (p == 1.f ? -2220.f : -1830.f)});
    // Once the first gift is bought the footer rises by 390. With the piggy bank and one pack on
    // show that gives -2505 + 390 = -2115, right at the end of the gold packs, which start at -895
    // and are 1220 high.
    goods[4]->SetAnchoredPosition({0.f, c + (p == 1.f ? -2505.f : -2115.f) + 390.f * f});
    // The content height must match the stacking, or the list would scroll too far or cut off its
    // end. With no piggy bank, one pack and the first gift bought it is 2550 - 780 = 1770; the
    // footer then starts at -1725 and, being 45 high, ends at 1770.
    scroll->SetSizeDelta({kListWidth, kFullHeight - (c + 390.f * (1.f - p) + 390.f * f)});
}

void PanelGoldShop::EnterPiggyBank() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    PanelPiggyBank::Open(0);
}

// Buys straight from the card, without opening the piggy bank panel as EnterPiggyBank does.
void PanelGoldShop::BuyPiggyBank() { PanelPiggyBank::BuyContent(); }

void PanelGoldShop::BuyFirstGift() {
    ShopPurchase::Buy(ProductCatalogue::Of(ProductKind::FirstPurchaseGift).number);
}

// Takes the pack's index from 0, as the catalogue does.
void PanelGoldShop::BuyGift(int index) { ShopPurchase::Buy(ProductCatalogue::Of(ProductKind::GiftPack, index).number); }

void PanelGoldShop::BuyGold(int index) {
    // The buttons pass 1 to 6, hence the step back to the catalogue's 0 to 5.
    ShopPurchase::Buy(ProductCatalogue::Of(ProductKind::GoldPack, index - 1).number);
}

namespace {
// A section of the list, hung from its top so that the shop can stack the sections.
engine::GameObject* Section(engine::GameObject* list, const std::string& name, float height) {
    engine::GameObject* section = UiBuild::Element(list, name, {0.f, 0.f}, {kListWidth, height});
    auto* rect = section->GetComponent<engine::RectTransform>();
    // With anchor and pivot both at the top centre, an anchored position of {0, -y} puts the
    // section's upper edge y below the top of its parent. ShowPos relies on this for every section
    // and gift card.
    rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect->pivot = {0.5f, 1.f};
    rect->Apply();
    return section;
}

engine::GameObject* Card(engine::GameObject* parent, glm::vec2 position, glm::vec2 size) {
    engine::Image* card = UiBuild::Image(parent, "Card", "ShopCard", position, size);
    card->sliced = true;
    return card->gameObject;
}

engine::Text* Heading(engine::GameObject* parent, const std::string& english, glm::vec2 position, float width) {
    return UiLabel::Label(parent, "Heading", english, 36, position, {width, 56.f});
}

// A green button with the price the store will charge.
engine::Button* PriceButton(engine::GameObject* parent, const std::string& price, glm::vec2 position, glm::vec2 size,
                            std::function<void()> onClick, engine::Text** label = nullptr) {
    engine::Button* buy = UiBuild::Button(parent, "ButtonBuy", "ButtonGreen", position, size, std::move(onClick));
    buy->gameObject->AddComponent<UIButtonAni>();
    engine::Text* text = UiBuild::Text(buy->gameObject, "Price", price, 34, {0.f, 3.f}, size - glm::vec2(30.f, 20.f),
                                       UiBuild::kTextLight);
    text->bold = true;
    // Handed out for callers that fill in the price later, as the gold packs do.
    if (label) *label = text;
    return buy;
}

void BuildPiggyBankSection(PanelGoldShop& shop, engine::GameObject* list) {
    engine::GameObject* section = Section(list, "PiggyBank", kPiggyBankHeight);
    // The slots of `goods` are fixed: 0 piggy bank, 1 gift packs, 2 gold packs, 3 first purchase
    // gift, 4 footer. ShowPos addresses them by these numbers.
    shop.goods[0] = section->GetComponent<engine::RectTransform>();
    // Set here once, since ShowPos only switches this section on or off and never moves it.
    section->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -40.f});
    engine::GameObject* card = Card(section, {0.f, 0.f}, {kCardWidth, kPiggyBankHeight});
    Heading(card, kPiggyBankTitle, {0.f, 150.f}, 560.f);
    PiggyBankArt art = PiggyBankArt::Build(card, {-170.f, -20.f}, {250.f, 210.f});
    shop.piggyBankCoins = art.coins;
    // An invisible button laid over the art at the same place and size, so a tap on the piggy bank
    // opens its panel.
    UiBuild::Button(card, "ButtonEnter", "Pixel", {-170.f, -20.f}, {250.f, 210.f}, [&shop] { shop.EnterPiggyBank(); })
        ->GetComponent<engine::Image>()
        ->color = glm::vec4(0.f);
    UiBuild::Image(card, "Gold", "IconGold", {70.f, 60.f}, {70.f, 70.f})->raycastTarget = false;
    shop.piggyBankGoldCountText = UiBuild::Text(card, "Count", "", 50, {175.f, 62.f}, {150.f, 70.f});
    shop.piggyBankGoldCountText->bold = true;
    engine::Text* hint = UiBuild::Text(card, "Hint", kPiggyBankHint, 26, {140.f, -8.f}, {300.f, 60.f});
    Language::Attach(*hint, kPiggyBankHint);
    engine::Button* buy =
        PriceButton(card, std::string(ProductCatalogue::Of(ProductKind::PiggyBank).price), {140.f, -105.f},
                    {250.f, 92.f}, [&shop] { shop.BuyPiggyBank(); });
    // Kept so that ShowPiggyBank can swap the button's sprite when the bank can be collected.
    shop.piggyBankButtonImage = buy->GetComponent<engine::Image>();
}

void BuildGiftSection(PanelGoldShop& shop, engine::GameObject* list) {
    engine::GameObject* section = Section(list, "GiftPacks", PanelGoldShop::kGiftItemHeight);
    shop.goods[1] = section->GetComponent<engine::RectTransform>();
    constexpr float kItemCardHeight = 370.f;
    for (int i = 0; i < 6; ++i) {
        // The cards are all built at the top of the section, one over the other; ShowPos spreads
        // out those that are on.
        engine::GameObject* item = Section(section, "Gift" + std::to_string(i), kItemCardHeight);
        shop.giftGoods[static_cast<std::size_t>(i)] = item;
        engine::GameObject* card = Card(item, {0.f, 0.f}, {kCardWidth, kItemCardHeight});
        Heading(card, kGiftTitle, {0.f, 140.f}, 560.f);
        const Product& pack = ProductCatalogue::Of(ProductKind::GiftPack, i);
        RewardStrip::Build(card, pack.goods, {0.f, 45.f}, 70.f);
        UiBuild::Image(card, "Pack", "GiftPack" + std::to_string(i + 1), {-190.f, -95.f}, {150.f, 150.f})
            ->raycastTarget = false;
        // `i` is captured by value, as each button needs its own pack, while `shop` refers to the
        // component on the root these buttons hang under.
        PriceButton(card, std::string(pack.price), {110.f, -100.f}, {260.f, 92.f}, [&shop, i] { shop.BuyGift(i); });
        // Every card starts switched off. ShowGift depends on it, because it leaves the cards it
        // skips untouched.
        item->SetActive(false);
    }
    engine::Button* more = UiBuild::Button(section, "ButtonShowMore", "ButtonBlue", {0.f, 0.f}, {300.f, 58.f},
                                           [&shop] { shop.ShowAllGift(); });
    auto* moreRect = more->GetComponent<engine::RectTransform>();
    moreRect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    moreRect->pivot = {0.5f, 1.f};
    // Right under the first card, with a gap of 4. That place is free whenever the button shows,
    // because then only one card is on.
    moreRect->SetAnchoredPosition({0.f, -kItemCardHeight - 4.f});
    more->gameObject->AddComponent<UIButtonAni>();
    UiLabel::Label(more->gameObject, "Label", kShowMore, 28, {0.f, 2.f}, {270.f, 48.f}, UiBuild::kTextLight);
    shop.showMoreButton = more->gameObject;
}

void BuildGoldSection(PanelGoldShop& shop, engine::GameObject* list) {
    constexpr float kHeight = 1220.f;
    constexpr glm::vec2 kPackCard{320.f, 350.f};
    engine::GameObject* section = Section(list, "GoldPacks", kHeight);
    shop.goods[2] = section->GetComponent<engine::RectTransform>();
    engine::Image* ribbon = UiBuild::Image(section, "Ribbon", "PanelRibbon", {0.f, 560.f}, {380.f, 96.f});
    ribbon->sliced = true;
    UiLabel::Label(section, "Title", kGoldTitle, 38, {0.f, 566.f}, {300.f, 60.f}, UiBuild::kTextLight);
    for (int i = 0; i < 6; ++i) {
        // Two columns at x = -168 and 168 (160 + 8), with rows 350 + 25 = 375 apart from y = 335
        // down. Pack i = 3 is in the right column of the second row, at 168, -40.
        const glm::vec2 at{(i % 2 == 0 ? -1.f : 1.f) * (kPackCard.x * 0.5f + 8.f),
                           335.f - static_cast<float>(i / 2) * (kPackCard.y + 25.f)};
        engine::GameObject* card = Card(section, at, kPackCard);
        // Card gives the same name to each card, so the packs are renamed to be told apart.
        card->name = "Gold" + std::to_string(i + 1);
        UiBuild::Image(card, "Pack", "GoldPack" + std::to_string(i + 1), {0.f, 62.f}, {180.f, 158.f})->raycastTarget =
            false;
        shop.goldCountText[static_cast<std::size_t>(i)] =
            UiBuild::Text(card, "Count", "", 44, {0.f, -42.f}, {260.f, 56.f});
        shop.goldCountText[static_cast<std::size_t>(i)]->bold = true;
        // Counted from 1 for BuyGold, which takes the 1 off again.
        const int product = i + 1;
        // Built with no price; the label is stored in goldPriceText, and ShowGold writes the
        // catalogue's price into it.
        PriceButton(
            card, "", {0.f, -118.f}, {230.f, 84.f}, [&shop, product] { shop.BuyGold(product); },
            &shop.goldPriceText[static_cast<std::size_t>(i)]);
    }
}

void BuildFirstGiftSection(PanelGoldShop& shop, engine::GameObject* list) {
    constexpr float kHeight = 285.f;
    // The card also fills the room the list keeps above the section, between it and the gold packs.
    constexpr float kCardHeight = 370.f;
    constexpr float kRoomAbove = 95.f;
    engine::GameObject* section = Section(list, "FirstGift", kHeight);
    shop.goods[3] = section->GetComponent<engine::RectTransform>();
    // Positions count from the section's centre: 142.5 + 95 - 185 = 52.5. The card's top is then
    // 95 above the section's, and its bottom 10 above the section's end.
    engine::GameObject* card =
        Card(section, {0.f, kHeight * 0.5f + kRoomAbove - kCardHeight * 0.5f}, {kCardWidth, kCardHeight});
    Heading(card, kFirstGiftTitle, {0.f, 140.f}, 560.f);
    UiBuild::Image(card, "Gift", "FirstGift", {-205.f, -20.f}, {210.f, 210.f})->raycastTarget = false;
    const Product& gift = ProductCatalogue::Of(ProductKind::FirstPurchaseGift);
    RewardStrip::Build(card, gift.goods, {80.f, 35.f}, 84.f);
    PriceButton(card, std::string(gift.price), {80.f, -100.f}, {250.f, 88.f}, [&shop] { shop.BuyFirstGift(); });
}

}  // namespace

void PanelGoldShop::BuildTemplate(engine::GameObject& root) {
    auto* shop = root.AddComponent<PanelGoldShop>();
    root.AddComponent<engine::RectTransform>()->Stretch();
    // Catches touches meant for the scene beneath; the backdrop hides it.
    auto* mask = root.AddComponent<engine::Image>();
    mask->sprite = "Pixel";
    mask->color = glm::vec4(0.f);
    UiBuild::Stretched(&root, "Backdrop")->AddComponent<engine::Image>()->sprite = "ShopBackdrop";

    engine::GameObject* viewport = UiBuild::Stretched(&root, "List");
    auto* viewportRect = viewport->GetComponent<engine::RectTransform>();
    // Pivoted at the bottom, the stretched viewport gives up its 250 at the top, where the header
    // lies, and still reaches the lower edge of the screen.
    viewportRect->pivot = {0.5f, 0.f};
    viewportRect->SetSizeDelta({0.f, -kHeaderHeight});
    // An invisible image across the viewport, so that a drag can also start between the cards.
    auto* dragArea = viewport->AddComponent<engine::Image>();
    dragArea->sprite = "Pixel";
    dragArea->color = glm::vec4(0.f);
    engine::GameObject* list = Section(viewport, "Content", kFullHeight);
    // This member is the list's content, which ShowPos resizes; the local `scroll` below is the
    // component that moves it.
    shop->scroll = list->GetComponent<engine::RectTransform>();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content = engine::Weak<engine::RectTransform>(shop->scroll);
    BuildPiggyBankSection(*shop, list);
    BuildGiftSection(*shop, list);
    BuildGoldSection(*shop, list);
    BuildFirstGiftSection(*shop, list);
    // At -2505 in the full layout, its 45 end exactly at the full height of 2550.
    engine::GameObject* footer = Section(list, "Footer", 45.f);
    shop->goods[4] = footer->GetComponent<engine::RectTransform>();
    engine::Text* footerText = UiBuild::Text(footer, "Text", kFooter, 24, {0.f, 0.f}, {600.f, 40.f});
    Language::Attach(*footerText, kFooter);

    // Drawn over the list, which slides beneath it.
    engine::GameObject* header = Section(&root, "Header", kHeaderHeight);
    // Section makes everything as wide as the list, 680; the header is widened to 720 to fit its
    // band.
    header->GetComponent<engine::RectTransform>()->SetSizeDelta({720.f, kHeaderHeight});
    UiBuild::Image(header, "Band", "ShopHeader", {0.f, 0.f}, {720.f, kHeaderHeight})->sliced = true;
    engine::GameObject* goldDisplay = engine::Resources::Instantiate(UIGold::kTemplate, header);
    // Init, Enter and Close use this pointer to tell the shop's own display from the scene's.
    shop->shopGold = goldDisplay->GetComponent<UIGold>();
    // Already in the gold shop: the display's plus has nothing more to open.
    goldDisplay->GetComponent<engine::Button>()->interactable = false;
    goldDisplay->FindChild("Plus")->SetActive(false);
    engine::Image* ribbon = UiBuild::Image(header, "Ribbon", "PanelRibbon", {0.f, -50.f}, {520.f, 124.f});
    ribbon->sliced = true;
    UiLabel::Label(header, "Title", kTitle, 46, {0.f, -40.f}, {400.f, 76.f}, UiBuild::kTextLight);
    UiBuild::Button(header, "ButtonClose", "ButtonClose", {300.f, -50.f}, {88.f, 88.f}, [shop] { shop->ButtonExit(); });
}

void PanelGoldShop::ShowNotAvailable() { UINotice::Show("UIStoreNotice", kNotAvailable, kNoticeTime); }
