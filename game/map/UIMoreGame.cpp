/*
 * Shows one promoted game as an icon button on a canvas. Draw is the single place that turns the
 * static index adType into visible state, so whatever changes what should be seen calls it: Init,
 * the list's load event and a tap. ChangeAdType moves the index without drawing, so an icon
 * already on screen keeps its picture until the next Draw.
 */
#include "game/map/UIMoreGame.h"

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/UiBuild.h"
#include "game/platform/ManagerPromotion.h"
#include "game/ui/UiLabel.h"

void UIMoreGame::Init() {
    ManagerPromotion::Instance()->dataADIcon.OnIconLoaded.Subscribe(this, [this] { Draw(); });
    Draw();
}

void UIMoreGame::Draw() {
    const DataADPromotion& icon = ManagerPromotion::Instance()->dataADIcon;
    const LoadedPromotion* shown = icon.Showable(adType);
    gameObject->SetActive(shown != nullptr);
    // With nothing to show, the whole object stays hidden and keeps its old sprite; the load event
    // runs Draw again.
    if (!shown) return;
    adImage->sprite = shown->sprite;
    tip->SetActive(icon.GetClickADCount(shown->entry.target) == 0);
}

// No click sound: the store opens at once.
void UIMoreGame::ButtonAD() {
    adType = ManagerPromotion::Instance()->dataADIcon.ClickShown(adType);
    Draw();
}

void UIMoreGame::ChangeAdType() { adType = ManagerPromotion::Instance()->dataADIcon.NextAdType(adType); }

UIMoreGame* UIMoreGame::Create(engine::GameObject* canvas, glm::vec2 position) {
    engine::GameObject* object = UiBuild::Element(canvas, "UIMoreGame", position, kIconSize);
    auto* more = object->AddComponent<UIMoreGame>();
    more->adImage = UiBuild::Image(object, "AdImage", "", {0.f, 0.f}, kIconSize);
    auto* button = more->adImage->gameObject->AddComponent<engine::Button>();
    button->onClick.Subscribe(button, [more] { more->ButtonAD(); });
    more->tip = UiBuild::Image(object, "Tip", "CountBadge", {28.f, 52.f}, {80.f, 42.f})->gameObject;
    // The badge is a sibling of the button's image, not its child, so a tap it caught would not
    // reach the button.
    more->tip->GetComponent<engine::Image>()->raycastTarget = false;
    UiLabel::Label(more->tip, "New", "New", 22, {0.f, 1.f}, {76.f, 40.f}, UiBuild::kTextLight)->raycastTarget = false;
    // Hidden until its list has loaded; the map's start draws it.
    object->SetActive(false);
    return more;
}
