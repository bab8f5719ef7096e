/*
 * Sells lives for gold: a refill up to the maximum, or a timed spell of unlimited lives.
 * BuildTemplate lays out the panel and keeps pointers to the texts and buttons that change;
 * OnEnter then writes the prices and draws the state. ShowLife redraws everything that depends on
 * the life store, and runs on entry, when the lives change, when the clock's second turns and
 * after unlimited lives are bought. Both purchases take the gold through PayGold inside a Prefs
 * transaction, before they give anything.
 */
#include "game/economy/PanelLifeShop.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Clock.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/economy/RewardGrant.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"
#include "game/ui/ReadingOrder.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr glm::vec2 kBodySize{620.f, 900.f};
constexpr const char* kTitle = "Lives";
constexpr const char* kFull = "Full";
constexpr const char* kRefill = "Refill";
constexpr const char* kUnlimited = "Unlimited lives";
constexpr const char* kSixHours = "6 hours";
constexpr glm::vec4 kOfferColor{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kRefusedColor{0.6f, 0.6f, 0.6f, 1.f};

// Lives the store can still take: a refill sells exactly these.
int LivesToFull(const DataLife& life) { return std::max(0, life.GetLifeMaxValue() - life.GetLifeValue()); }

// Tells one second of the clock from every other.
long long ClockSecond() {
    // A day of the year stays below 367, so two dates never share a number: day 366 of 2024 gives
    // 743174 and day 1 of 2025 gives 743176. The gap between them means the result serves to tell
    // seconds apart, not to measure time. The cast comes first because the full product, about 64
    // thousand million, overflows a 32-bit int.
    const engine::LocalTime now = engine::Clock::Now();
    return ((static_cast<long long>(now.year) * 367 + now.dayOfYear) * 24 + now.hour) * 3600 + now.minute * 60 +
           now.second;
}

// Takes the price and returns true, or opens the gold shop and returns false with the gold
// untouched. Gold equal to the price is enough. Callers must stop on false, before they grant
// anything.
bool PayGold(int price) {
    DataGold& gold = ManagerData::Instance()->dataGold;
    if (gold.GetGoldValue() < price) {
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelGoldShop);
        return false;
    }
    gold.ChangeGoldValue(-price);
    return true;
}
}  // namespace

void PanelLifeShop::OnEnter() {
    ShowPirce();
    ShowLife();
    // The panel can be entered many times, but the subscription is made once; without this flag
    // each opening would add another redraw per change.
    if (listening_) return;
    listening_ = true;
    ManagerData::Instance()->dataLife.OnChangeLife.Subscribe(this, [this] {
        // The subscription outlasts a closing, so changes that come while the panel is hidden are
        // skipped; OnEnter draws the current state on the next opening.
        if (gameObject->ActiveSelf()) ShowLife();
    });
}

void PanelLifeShop::ShowPirce() {
    addLifePrice->text = std::to_string(DataLife::fillLifePrice);
    ulimitedPrice->text = std::to_string(DataLife::unlimitedLifePrice);
}

void PanelLifeShop::ButtonAddLife() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    DataLife& life = ManagerData::Instance()->dataLife;
    const int lives = LivesToFull(life);
    // Counted before paying, so that a tap at full lives costs nothing and the grant below is the
    // number the player lacked when tapping.
    if (lives == 0) return;
    // Opened before the payment and alive until the method returns, so it spans both the gold
    // taken and the lives given. Moving it below PayGold would leave the gold outside the single
    // write.
    engine::Prefs::Transaction goldForLives;
    if (!PayGold(DataLife::fillLifePrice)) return;
    RewardVector reward{};
    reward[RewardIndex::Life] = lives;
    RewardGrant::Grant(reward);
}

void PanelLifeShop::ButtonUlimitedLife() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    DataLife& life = ManagerData::Instance()->dataLife;
    engine::Prefs::Transaction goldForLives;
    if (!PayGold(DataLife::unlimitedLifePrice)) return;
    // Tops the lives up as well as starting the timer: with 2 of a maximum of 5 this adds 3, and
    // at full lives it adds 0.
    life.ChangeLifeValue(LivesToFull(life));
    life.SetUlimitedTimer(DataLife::unlimitedLifeTime);
    // Shows the unlimited state at once instead of waiting for Update to see the next second.
    ShowLife();
}

// The countdown runs while the panel is open, read from the store when the clock's second turns;
// lives show as they change.
void PanelLifeShop::Update() {
    if (ClockSecond() != shownSecond_) ShowLife();
}

void PanelLifeShop::ShowLife() {
    // Noted on every redraw, whatever caused it, so Update does not draw again within the same
    // second.
    shownSecond_ = ClockSecond();
    const DataLife& life = ManagerData::Instance()->dataLife;
    const int lives = life.GetLifeValue();
    const bool unlimited = life.GetULimitedTimer() > 0;
    const DataLife::TimerText timer = life.PeekLifeTimer();
    // The store reports full lives through the timer's text, so kFull must stay equal to the word
    // PeekLifeTimer gives. Unlimited lives take precedence over full ones, which keeps the two
    // labels from showing together.
    const bool full = !unlimited && timer.text == kFull;
    lifeValue->text = std::to_string(lives);
    noLifeText->SetActive(!unlimited && lives <= 0);
    unlimitedText->SetActive(unlimited);
    fullText->SetActive(full);
    // With 0 lives and a running countdown this shows together with the "No lives left" label;
    // with some lives left it stands alone above the timer. While lives are unlimited the timer
    // stays but this caption goes.
    nextLifeText->SetActive(!unlimited && !full);
    lifeTimer->gameObject->SetActive(!full);
    // At full lives the hidden timer keeps its old text. Otherwise the text is assigned only when
    // it differs.
    if (!full && lifeTimer->text != timer.text) lifeTimer->text = timer.text;
    const int toFull = LivesToFull(life);
    // The refill offer follows the count: were the maximum 5, 3 lives would show "+2" on a live
    // button, and 5 would grey the button and show the "Full" label instead. The two labels share
    // one spot on the card, so exactly one is active.
    addLifeButton->interactable = toFull > 0;
    addLifeButton->GetComponent<engine::Image>()->color = toFull > 0 ? kOfferColor : kRefusedColor;
    addLifeFull->SetActive(toFull == 0);
    addLifeCount->gameObject->SetActive(toFull > 0);
    addLifeCount->text = "+" + std::to_string(toFull);
}

namespace {
// The English text serves as both the object's name and the label's text. The object is returned
// rather than the text because callers only switch it on and off.
engine::GameObject* Label(engine::GameObject* parent, const std::string& english, int fontSize, glm::vec2 position) {
    engine::Text* label = UiLabel::Label(parent, english, english, fontSize, position, {540.f, 60.f});
    return label->gameObject;
}

// One offer: its name, what it gives, and a button with its price in gold.
struct Offer {
    engine::GameObject* gives = nullptr;
    engine::Text* price = nullptr;
    engine::Button* buy = nullptr;

    static Offer Build(engine::GameObject* parent, const std::string& objectName, const std::string& name,
                       const std::string& gives, float x, std::function<void()> onClick) {
        engine::Image* card = UiBuild::Image(parent, objectName, "BonusItemSlot", {x, -230.f}, {270.f, 300.f});
        ReadingOrder::Attach(*card->gameObject);
        UiLabel::Label(card->gameObject, "Title", name, 30, {0.f, 110.f}, {250.f, 60.f});
        UiBuild::Image(card->gameObject, "Icon", "IconLife", {0.f, 20.f}, {110.f, 110.f})->raycastTarget = false;
        Offer offer;
        engine::Text* givesText = UiLabel::Label(card->gameObject, "Gives", gives, 32, {0.f, -52.f}, {250.f, 44.f});
        offer.gives = givesText->gameObject;
        offer.buy = UiBuild::Button(card->gameObject, "ButtonBuy", "ButtonGreen", {0.f, -112.f}, {210.f, 72.f},
                                    std::move(onClick));
        UiBuild::Image(offer.buy->gameObject, "Gold", "IconGold", {-62.f, 2.f}, {56.f, 56.f})->raycastTarget = false;
        // Left empty here; ShowPirce writes it on each entry.
        offer.price =
            UiBuild::Text(offer.buy->gameObject, "Price", "", 36, {22.f, 3.f}, {130.f, 60.f}, UiBuild::kTextLight);
        offer.price->bold = true;
        return offer;
    }
};

}  // namespace

void PanelLifeShop::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelLifeShop>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    engine::GameObject* slot = frame.slot;
    engine::Image* heart = UiBuild::Image(slot, "Heart", "IconLife", {0.f, 270.f}, {150.f, 150.f});
    heart->raycastTarget = false;
    panel->lifeValue =
        UiBuild::Text(heart->gameObject, "Value", "", 56, {0.f, 4.f}, {120.f, 80.f}, UiBuild::kTextLight);
    panel->lifeValue->bold = true;
    // This label and the next two share one position, and ShowLife chooses between them.
    panel->noLifeText = Label(slot, "No lives left", 40, {0.f, 150.f});
    panel->unlimitedText = Label(slot, kUnlimited, 40, {0.f, 150.f});
    panel->fullText = Label(slot, kFull, 40, {0.f, 150.f});
    panel->nextLifeText = Label(slot, "Next life in", 34, {0.f, 80.f});
    panel->lifeTimer = UiBuild::Text(slot, "LifeTimer", "", 60, {0.f, 10.f}, {400.f, 80.f});
    panel->lifeTimer->bold = true;
    const Offer refill = Offer::Build(slot, "OfferRefill", kRefill, kFull, -142.f, [panel] { panel->ButtonAddLife(); });
    panel->addLifePrice = refill.price;
    panel->addLifeButton = refill.buy;
    panel->addLifeFull = refill.gives;
    // Placed on the same card and at the same position as the "Full" label, which it replaces
    // while there are lives to sell.
    panel->addLifeCount = UiBuild::Text(refill.gives->Parent(), "Count", "", 34, {0.f, -52.f}, {250.f, 44.f});
    panel->addLifeCount->bold = true;
    // Only the price is kept, since ShowLife never disables this offer: it can be bought at full
    // lives too.
    panel->ulimitedPrice = Offer::Build(slot, "OfferUnlimited", kUnlimited, kSixHours, 142.f, [panel] {
                               panel->ButtonUlimitedLife();
                           }).price;
}
