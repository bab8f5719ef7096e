/*
 * Builds the bar shared by the currency displays and holds what their taps have in common. Build
 * adds the components to the caller's object and returns pointers to the icon, value and button;
 * it leaves the value empty and connects no handler, so the caller does both. The price check
 * reads the gold from the player data and goes through the same shop opening as a tap, click sound
 * included.
 */
#include "game/economy/CurrencyDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"

namespace {
constexpr float kMargin = 24.f;
constexpr float kRowGap = 14.f;
constexpr float kColumnGap = 24.f;
constexpr float kIconSize = 92.f;
constexpr float kPlusSize = 58.f;
constexpr float kIconLeft = 8.f;
constexpr float kPlusRight = 4.f;
// Room kept between the value and the icon or the "+", so that a long word never touches them.
constexpr float kValueGap = 6.f;
}  // namespace

CurrencyDisplay CurrencyDisplay::Build(engine::GameObject& root, const std::string& iconSprite, int column, int row) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Anchors and pivot all sit at the top left, so the position is the offset between the two
    // corners, with y negative going down.
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->pivot = {0.f, 1.f};
    rect->sizeDelta = kSize;
    // The icon sticks out past the bar's left end by a quarter of its width.
    const float step = kSize.x + kIconSize * 0.25f + kColumnGap;
    // A column step is 236 + 23 + 24 = 283 and a row step 72 + 14 = 86, so column 1, row 1 lands
    // at x = 24 + 23 + 283 = 330, y = -24 - 86 = -110.
    rect->SetAnchoredPosition({kMargin + kIconSize * 0.25f + column * step, -kMargin - row * (kSize.y + kRowGap)});

    auto* bar = root.AddComponent<engine::Image>();
    bar->sprite = "CurrencyBar";
    CurrencyDisplay display;
    display.button = root.AddComponent<engine::Button>();
    const float iconX = -kSize.x * 0.5f + kIconLeft;
    const float plusX = kSize.x * 0.5f - kPlusSize * 0.5f - kPlusRight;
    display.icon = UiBuild::Image(&root, "Icon", iconSprite, {iconX, 0.f}, {kIconSize, kIconSize});
    // The icon must not catch the tap itself; the button sits on the root.
    display.icon->raycastTarget = false;
    // The value fills what the icon and plus leave free, measured from the bar's centre: from -110
    // + 46 + 6 = -58 to 85 - 29 - 6 = 50, a width of 108 centred on -4.
    const float valueLeft = iconX + kIconSize * 0.5f + kValueGap;
    const float valueRight = plusX - kPlusSize * 0.5f - kValueGap;
    display.value = UiBuild::Text(&root, "Value", "", 36, {(valueLeft + valueRight) * 0.5f, 2.f},
                                  {valueRight - valueLeft, kSize.y}, UiBuild::kTextLight);
    display.value->bold = true;
    display.value->wrap = false;
    engine::Image* plus = UiBuild::Image(&root, "Plus", "ButtonPlus", {plusX, 0.f}, {kPlusSize, kPlusSize});
    plus->raycastTarget = false;
    plus->gameObject->AddComponent<UIButtonAni>();
    return display;
}

void CurrencyDisplay::OpenShop(PanelType shop) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->EnterPanel(shop);
}

bool CurrencyDisplay::HasGoldOrOpensShop(int price) {
    // Gold equal to the price is enough. True only answers the question; the caller still has to
    // take the gold.
    if (ManagerData::Instance()->dataGold.GetGoldValue() >= price) return true;
    OpenShop(PanelType::PanelGoldShop);
    return false;
}
