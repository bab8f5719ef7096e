/*
 * Runs the farm screen: it places an object on the meadow for the stored animals and turns taps on
 * the bar into feeding, trading and collecting. The farm data decides each trade and feeding and
 * returns an Outcome; this class answers with an animation, a new animal or a panel. animalGo
 * links the two sides, holding a kind's animals in order of their number, which starts at 1.
 * Create must finish before Init runs, because Init uses the meadow, pages and buttons that Create
 * assigns.
 */
#include "game/farm/UIFarmController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/farm/AnimalBase.h"
#include "game/farm/PanelAnimal.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr float kBarHeight = 250.f;
constexpr float kItemWidth = 96.f;
// How far the meadow keeps from the top of the screen (the displays, the fence) and from the bar.
constexpr float kMeadowTop = 300.f;
// Comes to 340: the bar's 250 and 90 more above it.
constexpr float kMeadowBottom = kBarHeight + 90.f;
constexpr const char* kFood = "Food";
constexpr const char* kAnimals = "Animals";
constexpr const char* kCollectAll = "Collect All";

ManagerData& Data() { return *ManagerData::Instance(); }
}  // namespace

void UIFarmController::Init() {
    Instance = this;
    ShowFood();
    InitAnimal();
    // Started after InitAnimal, so the first check already has the animals to look at.
    StartCoroutine(CollectCheck());
}

// Animals become ready as time passes, so the button is polled. It can appear up to one interval,
// 60, after an animal is ready.
engine::Task UIFarmController::CollectCheck() {
    for (;;) {
        ShowCollect();
        co_await engine::Wait(kCollectCheckInterval);
    }
}

void UIFarmController::Update() {
    // Animals lower on the meadow stand in front.
    std::vector<engine::GameObject*> herd;
    for (const auto& kind : animalGo)
        for (AnimalBase* animal : kind) herd.push_back(animal->gameObject);
    // Sorted anew on each update because the animals move. The herd is gathered in the same order
    // each time and the sort is stable, so two animals at equal height keep their order instead of
    // flickering past each other.
    std::stable_sort(herd.begin(), herd.end(), [](const engine::GameObject* a, const engine::GameObject* b) {
        return a->transform.localPosition.y > b->transform.localPosition.y;
    });
    // Later siblings are drawn over earlier ones: an animal at y 50 gets index 0 and one at y -20
    // gets index 1, in front.
    for (std::size_t i = 0; i < herd.size(); ++i) herd[i]->SetSiblingIndex(i);
}

// Asks the farm data for the state rather than the animal object, and stops asking once one ready
// animal is found.
void UIFarmController::ShowCollect() {
    bool anyReady = false;
    for (int kind = 0; kind < DataFarm::kindCount; ++kind)
        for (AnimalBase* animal : animalGo[kind])
            anyReady = anyReady ||
                       Data().dataFarm.GetAnimalState(animal->animalType, animal->animalIndex) == AnimalState::Collect;
    buttonCollect->SetActive(anyReady);
}

// Type and index together name the animal in the farm data. Callers add a kind's numbers in rising
// order, so the last entry of its list is the highest number, which SellAnimal relies on.
AnimalBase* UIFarmController::AddAnimal(AnimalType type, int index) {
    engine::GameObject* object = engine::Resources::Instantiate("Prefab/Animal/" + std::string(EnumName(type)), meadow);
    // Without a template for the kind nothing enters animalGo, so the loops over it never meet a
    // null.
    if (!object) return nullptr;
    object->transform.localScale = glm::vec3(1.f);
    auto* animal = object->GetComponent<AnimalBase>();
    animal->InitAnimal(type, index);
    animalGo[ToInt(type)].push_back(animal);
    return animal;
}

// Rebuilds the meadow from the stored counts and can be called again at any time, as the console
// command does. The lists are cleared along with the objects, or Update would go on using
// destroyed animals.
void UIFarmController::InitAnimal() {
    for (auto& kind : animalGo) {
        for (AnimalBase* animal : kind) engine::GameObject::Destroy(animal->gameObject);
        kind.clear();
    }
    // The store may claim any number of animals; the meadow holds what twice a full farm could, which
    // leaves room for the animals rewards bring beyond the capacity.
    constexpr int kMostShown = 2 * DataFarm::farmCapacityMax;
    int shown = 0;
    // Wider than int because several very large stored counts could overflow an int when added up.
    long long beyond = 0;
    for (const auto& [type, name] : EnumTable<AnimalType>::entries) {
        const int count = Data().dataFarm.GetAnimalCount(type);
        // Kinds take places in enum order. With 20 places, 15 of the first kind and 8 of the
        // second, the second gets min(8, 5) = 5 and 3 count as beyond; later kinds then get 0.
        const int placed = std::min(count, kMostShown - shown);
        for (int index = 1; index <= placed; ++index) AddAnimal(type, index);
        shown += placed;
        beyond += count - placed;
    }
    if (beyond > 0)
        engine::Log::Error("farm: " + std::to_string(beyond) + " stored animals beyond the " +
                           std::to_string(kMostShown) + " the meadow holds are not shown");
}

bool UIFarmController::IsUnlocked(int kind) {
    return Data().dataLevel.GetLevelUnlock(DataFarm::unlockAnimalLevel[kind]);
}

// Both pages go through here, so tabs, slots and locks change together. Locks are read at this
// moment, so a level gained later shows when a page is next chosen.
void UIFarmController::ShowPage(bool food) {
    slotFood->SetActive(food);
    slotAnimal->SetActive(!food);
    engine::GameObject* front = food ? buttonFood : buttonAnimal;
    engine::GameObject* back = food ? buttonAnimal : buttonFood;
    // The order matters only within the tabs' own row: the chosen tab overlaps the other, which is
    // also dimmed.
    front->SetAsLastSibling();
    back->SetSiblingIndex(0);
    front->GetComponent<engine::CanvasGroup>()->alpha = 1.f;
    back->GetComponent<engine::CanvasGroup>()->alpha = 0.75f;
    for (int kind = 0; kind < DataFarm::kindCount; ++kind) {
        const Item& item = food ? foodItem[kind] : animalItem[kind];
        const bool unlocked = IsUnlocked(kind);
        // A locked kind shows greyed, under its lock, without a price.
        item.icon->color = unlocked ? glm::vec4(1.f) : glm::vec4(0.45f, 0.45f, 0.45f, 1.f);
        item.lock->SetActive(!unlocked);
        item.price->SetActive(unlocked);
    }
}

void UIFarmController::ShowFood() { ShowPage(true); }

void UIFarmController::ShowAnimal() { ShowPage(false); }

void UIFarmController::ButtonFood() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ShowFood();
}

void UIFarmController::ButtonAnimal() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ShowAnimal();
}

// The index is the kind, counted from 0. A locked kind, or one with no hungry animal shown, ends
// the call before the click sound and before anything is spent.
void UIFarmController::ButtonBuyFood(int index) {
    if (!IsUnlocked(index)) return;
    const auto hungry = std::find_if(animalGo[index].begin(), animalGo[index].end(), [](const AnimalBase* animal) {
        return animal->animalState == AnimalState::Hungry;
    });
    if (hungry == animalGo[index].end()) return;
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    AnimalBase& animal = **hungry;
    switch (Data().dataFarm.FeedAnimal(animal.animalType, animal.animalIndex, Data().dataGold)) {
        // The feeding animation waits for Done, so an animal is not seen eating when the farm data
        // refused the food.
        case DataFarm::Outcome::Done: animal.FeedAni(); break;
        case DataFarm::Outcome::MoneyShort: CurrencyDisplay::OpenShop(PanelType::PanelGoldShop); break;
        default: break;
    }
}

void UIFarmController::ButtonBuyAnimal(int index) {
    if (!IsUnlocked(index)) return;
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // Has to come before EnterPanel, since the panel reads this static when it opens.
    PanelAnimal::animalType = static_cast<AnimalType>(index);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelAnimal);
}

void UIFarmController::BuyAnimal(AnimalType animalType) {
    switch (Data().dataFarm.BuyAnimal(animalType, Data().dataGold)) {
        // The count already includes the purchase, so it is the new animal's number: with 2 owned
        // before, it is now 3 and animal 3 is placed.
        case DataFarm::Outcome::Done: AddAnimal(animalType, Data().dataFarm.GetAnimalCount(animalType)); break;
        case DataFarm::Outcome::MoneyShort: CurrencyDisplay::OpenShop(PanelType::PanelGoldShop); break;
        // A full farm leads the player to the panel that adds a place; the purchase is not
        // repeated afterwards.
        case DataFarm::Outcome::FarmFull: ManagerPanel::Instance()->EnterPanel(PanelType::PanelFarmCapacity); break;
        default: break;
    }
}

void UIFarmController::SellAnimal(AnimalType animalType) {
    if (Data().dataFarm.SellAnimal(animalType, Data().dataGold) != DataFarm::Outcome::Done) return;
    // The highest number goes; its stored state stays for the next animal bought of that number.
    std::vector<AnimalBase*>& kind = animalGo[ToInt(animalType)];
    // The list can be empty though a sale succeeded, when InitAnimal ran out of places before
    // reaching this kind.
    if (kind.empty()) return;
    engine::GameObject::Destroy(kind.back()->gameObject);
    kind.pop_back();
    // The sold animal may have been the last ready one, so the collect button is checked at once.
    ShowCollect();
}

// Collects through each ready animal's own ButtonCollectGold. The loops walk the live lists, so
// that method must not add or remove animals, which would invalidate the iteration.
void UIFarmController::ButtonCollect() {
    for (auto& kind : animalGo)
        for (AnimalBase* animal : kind)
            if (Data().dataFarm.GetAnimalState(animal->animalType, animal->animalIndex) == AnimalState::Collect)
                animal->ButtonCollectGold();
    ShowCollect();
}

namespace {
engine::GameObject* Tab(engine::GameObject* bar, const char* name, const char* label, float x,
                        std::function<void()> onClick) {
    // Measured from the bar's centre, the tab is centred at 125 + 30 = 155 and 80 high, so it
    // starts at 115 and its lowest 10 units lie behind the board, whose top is at 125.
    engine::Button* tab =
        UiBuild::Button(bar, name, "FarmTab", {x, kBarHeight * 0.5f + 30.f}, {220.f, 80.f}, std::move(onClick));
    // ShowPage fades the tabs through this component and uses it without a null check.
    tab->gameObject->AddComponent<engine::CanvasGroup>();
    UiLabel::Label(tab->gameObject, "Label", label, 36, {0.f, 4.f}, {200.f, 60.f});
    return tab->gameObject;
}

// A page of seven items, one per kind: the picture, its price in `currency` and a lock.
engine::GameObject* Page(engine::GameObject* bar, const char* name, bool food,
                         std::array<UIFarmController::Item, DataFarm::kindCount>& items, UIFarmController* controller) {
    engine::GameObject* page = UiBuild::Element(bar, name, {0.f, -10.f}, {700.f, 200.f});
    for (int kind = 0; kind < DataFarm::kindCount; ++kind) {
        const std::string kindName(EnumName(static_cast<AnimalType>(kind)));
        // Centres the row on the middle kind, 3: kinds 0 to 6 stand at -288 to 288 in steps of 96.
        // Another number of kinds needs another middle.
        const float x = (kind - 3) * kItemWidth;
        // Dropping the six letters of "Animal" gives the food picture's name: "Animal02Sheep"
        // becomes "Food02Sheep".
        engine::Button* button =
            UiBuild::Button(page, "Item" + std::to_string(kind), food ? "Food" + kindName.substr(6) : kindName,
                            {x, 24.f}, {kItemWidth - 6.f, kItemWidth - 6.f}, [controller, kind, food] {
                                if (food) controller->ButtonBuyFood(kind);
                                else controller->ButtonBuyAnimal(kind);
                            });
        button->gameObject->AddComponent<UIButtonAni>();
        UIFarmController::Item& item = items[kind];
        item.icon = button->gameObject->GetComponent<engine::Image>();
        item.price = UiBuild::Element(page, "Price" + std::to_string(kind), {x, -52.f}, {kItemWidth, 40.f});
        UiBuild::Image(item.price, "Icon", food ? "IconSliver" : "IconGold", {-30.f, 0.f}, {32.f, 32.f})
            ->raycastTarget = false;
        // The price is written once, while the page is built; ShowPage later just shows or hides
        // it.
        const int price = food ? DataFarm::foodPrice[kind] : DataFarm::animalPrice[kind];
        engine::Text* text = UiBuild::Text(item.price, "Value", std::to_string(price), 26, {14.f, 0.f}, {64.f, 36.f});
        text->bold = true;
        text->bestFit = true;
        text->wrap = false;
        item.lock =
            UiBuild::Image(page, "Lock" + std::to_string(kind), "IconLock", {x, -44.f}, {48.f, 48.f})->gameObject;
        // Taps pass through the lock to the item's button, whose handler then refuses a locked
        // kind.
        item.lock->GetComponent<engine::Image>()->raycastTarget = false;
    }
    return page;
}
}  // namespace

UIFarmController* UIFarmController::Create(engine::GameObject* canvas) {
    engine::GameObject* meadowObject = UiBuild::Stretched(canvas, "Meadow");
    auto* meadowRect = meadowObject->GetComponent<engine::RectTransform>();
    // Stretched to the canvas, the meadow gives up 300 + 340 = 640 of height, and the shift of
    // (340 - 300) / 2 = 20 upward makes the margins uneven as wanted. On a canvas 1600 high it
    // spans 340 to 1300 from the bottom.
    meadowRect->SetSizeDelta({-20.f, -(kMeadowTop + kMeadowBottom)});
    meadowRect->SetAnchoredPosition({0.f, (kMeadowBottom - kMeadowTop) * 0.5f});

    engine::GameObject* bar = UiBuild::Element(canvas, "FarmBar", {0.f, 0.f}, {700.f, kBarHeight});
    auto* barRect = bar->GetComponent<engine::RectTransform>();
    // Anchor and pivot both sit at the bottom centre, so the bar stays 10 above the lower edge
    // whatever the screen's height.
    barRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    barRect->pivot = {0.5f, 0.f};
    barRect->SetAnchoredPosition({0.f, 10.f});
    auto* controller = bar->AddComponent<UIFarmController>();
    controller->meadow = meadowObject;
    // The tabs in a row of their own, so bringing one to the front leaves the board over both.
    engine::GameObject* tabs = UiBuild::Element(bar, "Tabs", {0.f, 0.f}, {700.f, kBarHeight});
    controller->buttonFood = Tab(tabs, "ButtonFood", kFood, -220.f, [controller] { controller->ButtonFood(); });
    controller->buttonAnimal = Tab(tabs, "ButtonAnimal", kAnimals, 0.f, [controller] { controller->ButtonAnimal(); });
    // Built after the tabs so that it covers their lower edge, and before the pages so that they
    // lie over it. It takes raycasts to keep taps on the bar from reaching the meadow behind.
    UiBuild::Image(bar, "Board", "FarmBar", {0.f, 0.f}, {700.f, kBarHeight})->raycastTarget = true;
    controller->slotFood = Page(bar, "SlotFood", true, controller->foodItem, controller);
    controller->slotAnimal = Page(bar, "SlotAnimal", false, controller->animalItem, controller);

    // Spans x from 110 to 350, beginning where the second tab ends, and its lower edge at 127 just
    // clears the board's top at 125.
    engine::Button* collect = UiBuild::Button(bar, "ButtonCollect", "ButtonGreen", {230.f, kBarHeight * 0.5f + 50.f},
                                              {240.f, 96.f}, [controller] { controller->ButtonCollect(); });
    collect->gameObject->AddComponent<UIButtonAni>();
    engine::Text* label =
        UiBuild::Text(collect->gameObject, "Label", kCollectAll, 34, {0.f, 4.f}, {220.f, 80.f}, UiBuild::kTextLight);
    label->bold = true;
    label->bestFit = true;
    Language::Attach(*label, kCollectAll);
    controller->buttonCollect = collect->gameObject;
    return controller;
}
