/*
 * Shows the farm's present size, the next size and the price of the step, and asks the farm data
 * to make that step. Both Show methods read the capacity afresh, on entering and on
 * OnCapacityChange, so the panel keeps no copy that could go stale. Three cases shape the display:
 * capacity 1, where the step is free, the sizes between, and the full farm, which loses its arrow,
 * next size and button.
 */
#include "game/farm/PanelFarmCapacity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr const char* kTitle = "Farm Size";
constexpr const char* kExpand = "Expand";
constexpr const char* kFree = "Free";
constexpr glm::vec2 kBodySize{620.f, 620.f};
constexpr float kCapacityY = 10.f;
// How far the two sizes stand either side of the arrow between them.
constexpr float kCapacityApart = 110.f;

DataFarm& Farm() { return ManagerData::Instance()->dataFarm; }
}  // namespace

void PanelFarmCapacity::Init() {
    PanelBase::Init();
    // Size and price both follow from the capacity, so they are redrawn together; this is also how
    // the panel updates after its own button enlarges the farm.
    Farm().OnCapacityChange.Subscribe(this, [this] {
        ShowCapacity();
        ShowPrice();
    });
}

void PanelFarmCapacity::OnEnter() {
    ShowCapacity();
    ShowPrice();
}

void PanelFarmCapacity::ShowCapacity() {
    const int capacity = Farm().GetFarmCapacity();
    // A full-grown farm has no next size to promise.
    const bool grows = capacity < DataFarm::farmCapacityMax;
    capacityText->text = std::to_string(capacity);
    // At capacity 5 the "5" stands at x -110 and the "6" at 110, with the arrow at 0 between them.
    // A full farm moves its one number to the centre.
    capacityText->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
        {grows ? -kCapacityApart : 0.f, kCapacityY});
    // Written even for a full farm, where it would read one too many; the next line hides it then.
    nextCapacityText->text = std::to_string(capacity + 1);
    nextCapacityText->gameObject->SetActive(grows);
    capacityArrow->SetActive(grows);
}

void PanelFarmCapacity::ShowPrice() {
    const int capacity = Farm().GetFarmCapacity();
    // "Free" is a label in the player's language; a price is digits in any.
    freeText->gameObject->SetActive(capacity == 1);
    // The price and the "Free" label are built at the same spot, so exactly one of them may be
    // active.
    priceText->gameObject->SetActive(capacity != 1);
    // The table starts at the step from size 1, so capacity 3 reads entry 2. The test comes first
    // because a full farm has no further step to look up; a capacity below 1 would index before
    // the table.
    priceText->text =
        capacity < DataFarm::farmCapacityMax ? std::to_string(DataFarm::addCapacityPrice[capacity - 1]) : "????";
    expandButton->SetActive(capacity < DataFarm::farmCapacityMax);
}

void PanelFarmCapacity::ButtonExpand() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // Lack of money is the one outcome answered here, by opening the gold shop. A successful step
    // needs no code, since OnCapacityChange redraws the panel.
    if (Farm().ExpandCapacity(ManagerData::Instance()->dataGold) == DataFarm::Outcome::MoneyShort)
        CurrencyDisplay::OpenShop(PanelType::PanelGoldShop);
}

void PanelFarmCapacity::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelFarmCapacity>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    UiBuild::Image(frame.slot, "Barn", "IconBarn", {0.f, 150.f}, {150.f, 150.f})->raycastTarget = false;
    panel->capacityText = UiBuild::Text(frame.slot, "Capacity", "", 64, {0.f, kCapacityY}, {150.f, 90.f});
    panel->capacityText->bold = true;
    panel->capacityArrow =
        UiBuild::Image(frame.slot, "Arrow", "ArrowNext", {0.f, kCapacityY}, {84.f, 56.f})->gameObject;
    panel->nextCapacityText =
        UiBuild::Text(frame.slot, "NextCapacity", "", 64, {kCapacityApart, kCapacityY}, {150.f, 90.f});
    panel->nextCapacityText->bold = true;
    UiBuild::Image(frame.slot, "GoldIcon", "IconGold", {-70.f, -80.f}, {56.f, 56.f})->raycastTarget = false;
    panel->priceText = UiBuild::Text(frame.slot, "Price", "", 44, {30.f, -80.f}, {200.f, 60.f});
    panel->priceText->bold = true;
    panel->freeText = UiLabel::Label(frame.slot, "Free", kFree, 44, {30.f, -80.f}, {200.f, 60.f});
    engine::Weak<PanelFarmCapacity> owner(panel);
    engine::Button* expand =
        UiBuild::Button(frame.slot, "ButtonExpand", "ButtonGreen", {0.f, -200.f}, {300.f, 110.f}, [owner] {
            // The weak handle turns a tap into nothing once the panel has been destroyed.
            if (PanelFarmCapacity* p = owner.Get()) p->ButtonExpand();
        });
    UiLabel::Label(expand->gameObject, "Label", kExpand, 44, {0.f, 4.f}, {270.f, 90.f}, UiBuild::kTextLight);
    panel->expandButton = expand->gameObject;
}
