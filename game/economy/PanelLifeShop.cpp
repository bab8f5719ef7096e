#include "game/economy/PanelLifeShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"

namespace {
constexpr glm::vec2 kBodySize{620.f, 560.f};
constexpr const char* kTitle = "Lives";
constexpr const char* kFull = "Full";
}  // namespace

void PanelLifeShop::OnEnter() { ShowLife(); }

// The countdown runs while the panel is open.
void PanelLifeShop::Update() { ShowLife(); }

void PanelLifeShop::ShowLife() {
    const DataLife& life = ManagerData::Instance()->dataLife;
    const int lives = life.GetLifeValue();
    const bool unlimited = life.GetULimitedTimer() > 0;
    const DataLife::TimerText timer = life.PeekLifeTimer();
    const bool full = !unlimited && timer.text == kFull;
    lifeValue->text = std::to_string(lives);
    noLifeText->SetActive(!unlimited && lives <= 0);
    unlimitedText->SetActive(unlimited);
    fullText->SetActive(full);
    nextLifeText->SetActive(!unlimited && !full);
    lifeTimer->gameObject->SetActive(!full);
    if (!full && lifeTimer->text != timer.text) lifeTimer->text = timer.text;
}

namespace {
engine::GameObject* Label(engine::GameObject* parent, const std::string& english, int fontSize, glm::vec2 position) {
    engine::Text* label = UiBuild::Text(parent, english, english, fontSize, position, {540.f, 60.f});
    label->bold = true;
    Language::Attach(*label, english);
    return label->gameObject;
}

void BuildPanelLifeShop(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelLifeShop>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    engine::GameObject* slot = frame.slot;
    engine::Image* heart = UiBuild::Image(slot, "Heart", "IconLife", {0.f, 110.f}, {150.f, 150.f});
    heart->raycastTarget = false;
    panel->lifeValue =
        UiBuild::Text(heart->gameObject, "Value", "", 56, {0.f, 4.f}, {120.f, 80.f}, UiBuild::kTextLight);
    panel->lifeValue->bold = true;
    panel->noLifeText = Label(slot, "No lives left", 40, {0.f, -10.f});
    panel->unlimitedText = Label(slot, "Unlimited lives", 40, {0.f, -10.f});
    panel->fullText = Label(slot, kFull, 40, {0.f, -10.f});
    panel->nextLifeText = Label(slot, "Next life in", 34, {0.f, -80.f});
    panel->lifeTimer = UiBuild::Text(slot, "LifeTimer", "", 60, {0.f, -150.f}, {400.f, 80.f});
    panel->lifeTimer->bold = true;
}
const engine::TemplateRegistration panelLifeShopTemplate("Prefab/Panel/PanelLifeShop", BuildPanelLifeShop);
}  // namespace
