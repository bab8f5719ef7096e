/*
 * Shows the piggy bank's content in one of two looks: a still pig with a coin level and a number,
 * or a moving full pig with a label. Create builds both and keeps their objects in the fields;
 * Init subscribes to content changes, and ShowGoldCount switches between the looks. The fields
 * must be filled before Init runs, because it uses them at once.
 */
#include "game/economy/UIIconPiggyBank.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelPiggyBank.h"
#include "game/economy/PiggyBankArt.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr int kPiggyBankLevel = 7;
constexpr const char* kFull = "Full";
constexpr glm::vec2 kPigSize{120.f, 101.f};
}  // namespace

void UIIconPiggyBank::Init() {
    ManagerData& data = *ManagerData::Instance();
    data.dataGold.OnChangePiggyBankGold.Subscribe(this, [this] { ShowGoldCount(); });
    // slot is the root itself, so the whole icon, touch area included, is hidden while the level
    // is locked.
    slot->SetActive(data.dataLevel.GetLevelUnlock(kPiggyBankLevel));
    ShowGoldCount();
}

void UIIconPiggyBank::ShowGoldCount() {
    const int gold = ManagerData::Instance()->dataGold.GetPiggyBankGoldValue();
    const bool full = gold >= DataGold::piggyBankGoldMaxValue;
    fullTip->SetActive(full);
    goldCountText->gameObject->SetActive(!full);
    goldCountText->text = std::to_string(gold);
    icon->SetActive(!full);
    ani->SetActive(full);
    // Show touches only the coins, so the pig can stay null here.
    PiggyBankArt{nullptr, coins}.Show(gold);
}

void UIIconPiggyBank::ButtonEnterPiggyBank() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    PanelPiggyBank::Open(0);
}

UIIconPiggyBank* UIIconPiggyBank::Create(engine::GameObject* canvas, glm::vec2 position) {
    engine::GameObject* root = UiBuild::Element(canvas, "UIIconPiggyBank", position, {130.f, 130.f});
    auto* display = root->AddComponent<UIIconPiggyBank>();
    display->slot = root;
    auto* touch = root->AddComponent<engine::Image>();
    touch->sprite = "Pixel";
    // Invisible, but it gives the button an area to hit, since the pictures on top of it turn
    // their raycastTarget off.
    touch->color = glm::vec4(0.f);
    auto* button = root->AddComponent<engine::Button>();
    button->onClick.Subscribe(button, [display] { display->ButtonEnterPiggyBank(); });
    root->AddComponent<UIButtonAni>();

    PiggyBankArt still = PiggyBankArt::Build(root, {0.f, 8.f}, kPigSize);
    display->icon = still.pig->gameObject;
    display->coins = still.coins;
    engine::Image* full = UiBuild::Image(root, "Full", "PiggyBankFull", {0.f, 8.f}, kPigSize);
    full->raycastTarget = false;
    // Squashes the pig to 110% width and 92% height and back, 0.35 s each way, without end.
    engine::Tweens::Scale(*full->gameObject, glm::vec3(1.1f, 0.92f, 1.f), 0.35f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
    display->ani = full->gameObject;

    engine::Image* bar = UiBuild::Image(root, "Bar", "CurrencyBar", {0.f, -52.f}, {120.f, 44.f});
    bar->raycastTarget = false;
    display->goldCountText =
        UiBuild::Text(bar->gameObject, "Count", "", 28, {0.f, 1.f}, {104.f, 40.f}, UiBuild::kTextLight);
    display->goldCountText->bold = true;
    // Occupies the same place in the bar as the number; ShowGoldCount keeps just one of the two
    // active.
    engine::Text* fullText =
        UiLabel::Label(bar->gameObject, "FullTip", kFull, 28, {0.f, 1.f}, {104.f, 40.f}, UiBuild::kTextLight);
    display->fullTip = fullText->gameObject;
    return display;
}
