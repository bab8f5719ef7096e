/*
 * Shows short notices on a canvas of their own and looks up translated texts. The public Show
 * functions all end in Card, which replaces a notice of the same name, builds the canvas, asks
 * CardPlace for a free spot and sets the time of removal. The place is worked out once, when the
 * card is built, so it does not follow buttons that move or appear later.
 */
#include "game/ui/UINotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/frame/UiBuild.h"
#include "game/types/SortingLayer.h"
#include "game/ui/LocalizationTable.h"
#include "game/ui/UiLabel.h"

namespace {
// Above the panels and the tutorial's mask; below nothing the player must reach.
constexpr int kOrderOverEverything = 100;
constexpr glm::vec2 kCardPosition{0.f, 470.f};
constexpr glm::vec2 kCardSize{640.f, 150.f};
// Taken off the card's size as a whole, so the text gets 580 by 120: 30 units free on the left and
// right, 15 above and below.
constexpr glm::vec2 kTextInset{60.f, 30.f};
constexpr float kCardGap = 12.f;
constexpr const char* kCloseButtonName = "ButtonClose";
constexpr float kDesktopNoticeTime = 3.f;
}  // namespace

void UINotice::ShowDesktopAnswer(const std::string& english) { Show("UIDesktopNotice", english, kDesktopNoticeTime); }

std::string UINotice::Translated(const std::string& english) {
    // The language's number is the index into the row of texts, so the enum's values and the
    // table's columns must keep the same order.
    const auto language = static_cast<std::size_t>(ToInt(ManagerData::Instance()->dataLanguage.GetLanguage()));
    return LocalizationTable::Labels().Texts(english)[language];
}

namespace {
// Where the card stands on its canvas: at the top of the screen, or lower where it would hide a
// panel's close button there, so that the way out stays in sight while the notice lasts.
glm::vec2 CardPlace(const engine::Transform& canvas) {
    // Buttons may sit on canvases with another scale, so positions and sizes are brought into this
    // canvas's units before they are compared with the card.
    const glm::vec2 origin(canvas.GetPosition());
    const glm::vec2 perUnit(canvas.GetLossyScale());
    glm::vec2 at = kCardPosition;
    const engine::World& world = engine::World::Get();
    for (const auto* roots : {&world.SceneRoots(), &world.PersistentRoots()})
        for (const auto& root : *roots)
            for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>(false)) {
                const auto* rect = button->GetComponent<engine::RectTransform>();
                if (button->gameObject->name != kCloseButtonName || !rect) continue;
                const glm::vec2 centre = (glm::vec2(rect->transform().GetPosition()) - origin) / perUnit;
                const glm::vec2 half = rect->Size() * glm::vec2(rect->transform().GetLossyScale()) / perUnit * 0.5f;
                // Negative on both axes means that the button and the card overlap. A button of 80
                // by 80 at (270, 500) gives -90 and -85, so the card drops to 500 - 40 - 75 - 12 =
                // 373 and its top edge lies 12 below the button. Later buttons are tested against
                // the moved place.
                const glm::vec2 apart = glm::abs(centre - at) - half - kCardSize * 0.5f;
                if (apart.x < 0.f && apart.y < 0.f) at.y = centre.y - half.y - kCardSize.y * 0.5f - kCardGap;
            }
    return at;
}
}  // namespace

engine::GameObject* UINotice::Show(const std::string& name, const std::string& message, float seconds,
                                   Language::Composer compose) {
    return Card(name, message, seconds, true, std::move(compose));
}

engine::GameObject* UINotice::ShowUntranslated(const std::string& name, const std::string& message, float seconds) {
    return Card(name, message, seconds, false, {});
}

engine::GameObject* UINotice::Card(const std::string& name, const std::string& message, float seconds, bool translated,
                                   Language::Composer compose) {
    // A notice told again replaces the one still showing.
    if (engine::GameObject* shown = engine::GameObject::Find("/" + name)) engine::GameObject::Destroy(shown);
    engine::Canvas* placed = UiBuild::Canvas(name, ToInt(SortingLayer::Tip), kOrderOverEverything);
    // CardPlace divides by the canvas's scale and measures from its position, so the layout has to
    // come first.
    placed->Layout();
    engine::GameObject* canvas = placed->gameObject;
    engine::Image* card = UiBuild::Image(canvas, "Card", "PanelBody", CardPlace(placed->transform()), kCardSize);
    card->raycastTarget = false;
    // A translated message is also its key in the label table; the other branch writes the text as
    // it stands and ignores `compose`.
    if (translated) {
        engine::Text* text = UiLabel::Label(card->gameObject, "Text", message, 38, {0.f, 0.f}, kCardSize - kTextInset);
        if (compose) Language::ShowComposed(*text, std::move(compose));
    } else UiBuild::Text(card->gameObject, "Text", message, 38, {0.f, 0.f}, kCardSize - kTextInset)->bold = true;
    engine::GameObject::DontDestroyOnLoad(canvas);
    engine::GameObject::Destroy(canvas, seconds);
    return canvas;
}
