/*
 * Shows how many animals of one kind the player owns, what that kind yields and what it costs, and
 * passes taps on buy and sell to the farm screen. The kind is the static animalType, shared by
 * whoever opens the panel, so it has to be set before OnEnter reads it. The buttons change nothing
 * here themselves: UIFarmController trades with the farm data, and the new count comes back
 * through OnAnimalCountChange. BuildTemplate wires the widgets that the Show methods later fill.
 */
#include "game/farm/PanelAnimal.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/farm/UIFarmController.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr const char* kTitle = "Animals";
constexpr const char* kOwned = "Owned:";
constexpr const char* kBuy = "Buy";
constexpr const char* kSell = "Sell";
constexpr glm::vec2 kBodySize{620.f, 700.f};

DataFarm& Farm() { return ManagerData::Instance()->dataFarm; }
}  // namespace

void PanelAnimal::Init() {
    PanelBase::Init();
    // Prices and yield depend on the kind alone, so a trade made while the panel is open needs
    // just the count redrawn.
    Farm().OnAnimalCountChange.Subscribe(this, [this] { ShowAnimalCount(); });
}

void PanelAnimal::OnEnter() {
    ShowAnimalImage();
    ShowAnimalCount();
    ShowAnimalProducing();
    ShowAnimalPrice();
}

// The sprite is looked up by the enum's own name, such as Animal01Chicken, so renaming an
// AnimalType value also means renaming its picture.
void PanelAnimal::ShowAnimalImage() { animalImage->sprite = std::string(EnumName(animalType)); }

void PanelAnimal::ShowAnimalCount() {
    // The count is turned into text such as "x3" now and captured by value, so the composed label
    // keeps this number until the next call.
    Language::ShowComposed(*animalCountText, [count = "x" + std::to_string(Farm().GetAnimalCount(animalType))](
                                                 std::string_view label) { return Language::WithValue(label, count); });
}

void PanelAnimal::ShowAnimalProducing() {
    // The "/2.5H" is fixed text, not worked out from DataFarm::producingInterval, so the two have
    // to be changed together.
    animalProducingText->text = std::to_string(DataFarm::animalProducing[ToInt(animalType)]) + "/2.5H";
}

void PanelAnimal::ShowAnimalPrice() {
    buyPriceText->text = std::to_string(DataFarm::animalPrice[ToInt(animalType)]);
    sellPriceText->text = std::to_string(DataFarm::SellPrice(animalType));
}

void PanelAnimal::ButtonBuy() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // Instance is a weak handle and gives null when there is no farm screen; the tap then makes
    // its sound and trades nothing.
    if (UIFarmController* farm = UIFarmController::Instance.Get()) farm->BuyAnimal(animalType);
}

void PanelAnimal::ButtonSell() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    if (UIFarmController* farm = UIFarmController::Instance.Get()) farm->SellAnimal(animalType);
}

namespace {
// Returns the price text still empty, for ShowAnimalPrice to fill. The icon ignores raycasts so
// that a tap on it reaches the button.
engine::Text* PriceButton(engine::GameObject* slot, const std::string& name, const std::string& sprite,
                          const char* label, glm::vec2 position, std::function<void()> onClick) {
    engine::Button* button = UiBuild::Button(slot, name, sprite, position, {240.f, 120.f}, std::move(onClick));
    UiLabel::Label(button->gameObject, "Label", label, 36, {0.f, 22.f}, {220.f, 50.f}, UiBuild::kTextLight);
    UiBuild::Image(button->gameObject, "Icon", "IconGold", {-40.f, -20.f}, {44.f, 44.f})->raycastTarget = false;
    engine::Text* price =
        UiBuild::Text(button->gameObject, "Price", "", 34, {24.f, -20.f}, {120.f, 46.f}, UiBuild::kTextLight);
    price->bold = true;
    return price;
}

}  // namespace

void PanelAnimal::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelAnimal>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    panel->animalImage = UiBuild::Image(frame.slot, "AnimalImage", "Animal01Chicken", {0.f, 130.f}, {240.f, 240.f});
    panel->animalImage->raycastTarget = false;
    panel->animalCountText = UiLabel::Label(frame.slot, "Count", kOwned, 38, {0.f, -20.f}, {520.f, 56.f});
    UiBuild::Image(frame.slot, "SliverIcon", "IconSliver", {-110.f, -80.f}, {50.f, 50.f})->raycastTarget = false;
    panel->animalProducingText = UiBuild::Text(frame.slot, "Producing", "", 36, {20.f, -80.f}, {260.f, 56.f});
    // The button callbacks hold a weak handle, so a tap that comes after the panel is gone finds
    // null and does nothing.
    engine::Weak<PanelAnimal> owner(panel);
    panel->buyPriceText = PriceButton(frame.slot, "ButtonBuy", "ButtonGreen", kBuy, {-140.f, -220.f}, [owner] {
        if (PanelAnimal* p = owner.Get()) p->ButtonBuy();
    });
    panel->sellPriceText = PriceButton(frame.slot, "ButtonSell", "ButtonOrange", kSell, {140.f, -220.f}, [owner] {
        if (PanelAnimal* p = owner.Get()) p->ButtonSell();
    });
}
