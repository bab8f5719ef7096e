/*
 * Keeps a small counter of animals against places up to date and opens the capacity panel from its
 * button. The text is rebuilt whole from the farm data at Init and after either change event.
 */
#include "game/farm/UIFarm.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/data/ManagerData.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"

void UIFarm::Init() {
    ShowFarmCapacity();
    DataFarm& farm = ManagerData::Instance()->dataFarm;
    // Either half of the text can change alone, so both events lead to the same redraw. The first
    // number may exceed the second, as in "12/10", because rewards can bring animals beyond the
    // capacity.
    farm.OnCapacityChange.Subscribe(this, [this] { ShowFarmCapacity(); });
    farm.OnAnimalCountChange.Subscribe(this, [this] { ShowFarmCapacity(); });
}

void UIFarm::ShowFarmCapacity() {
    const DataFarm& farm = ManagerData::Instance()->dataFarm;
    farmText->text = std::to_string(farm.GetAllAnimalCount()) + "/" + std::to_string(farm.GetFarmCapacity());
}

void UIFarm::ButtonAddCapacity() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelFarmCapacity);
}

void UIFarm::BuildTemplate(engine::GameObject& root) {
    CurrencyDisplay parts = CurrencyDisplay::Build(root, "IconBarn", 0, 0);
    auto* display = root.AddComponent<UIFarm>();
    display->farmText = parts.value;
    parts.button->onClick.Subscribe(display, [display] { display->ButtonAddCapacity(); });
}
