#include "game/ui/UINotice.h"

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/frame/UiBuild.h"
#include "game/platform/DesktopShell.h"
#include "game/types/SortingLayer.h"
#include "game/ui/LocalizationTable.h"
#include "game/ui/UiLabel.h"

namespace {
// Above the panels and the tutorial's mask; below nothing the player must reach.
constexpr int kOrderOverEverything = 100;
constexpr glm::vec2 kCardPosition{0.f, 470.f};
constexpr glm::vec2 kCardSize{640.f, 150.f};
constexpr glm::vec2 kTextInset{60.f, 30.f};
constexpr float kDesktopNoticeTime = 3.f;
// The desktop's answers for sharing, rating and the leaderboard are notices like any other.
[[maybe_unused]] const bool desktopShellRegistered =
    (DesktopShell::SetInterface(
         [](const std::string& english) { UINotice::Show("UIDesktopNotice", english, kDesktopNoticeTime); },
         [](const std::string& english) {
             const auto language = static_cast<std::size_t>(ToInt(ManagerData::Instance()->dataLanguage.GetLanguage()));
             return LocalizationTable::Labels().Texts(english)[language];
         }),
     true);
}  // namespace

engine::GameObject* UINotice::Show(const std::string& name, const std::string& message, float seconds,
                                   Language::Composer compose) {
    return Card(name, message, seconds, true, std::move(compose));
}

engine::GameObject* UINotice::ShowUntranslated(const std::string& name, const std::string& message, float seconds) {
    return Card(name, message, seconds, false, {});
}

engine::GameObject* UINotice::Card(const std::string& name, const std::string& message, float seconds,
                                   bool translated, Language::Composer compose) {
    // A notice told again replaces the one still showing.
    if (engine::GameObject* shown = engine::GameObject::Find("/" + name)) engine::GameObject::Destroy(shown);
    engine::GameObject* canvas = UiBuild::Canvas(name, ToInt(SortingLayer::Tip), kOrderOverEverything)->gameObject;
    engine::Image* card = UiBuild::Image(canvas, "Card", "PanelBody", kCardPosition, kCardSize);
    card->raycastTarget = false;
    if (translated) {
        engine::Text* text = UiLabel::Label(card->gameObject, "Text", message, 38, {0.f, 0.f}, kCardSize - kTextInset);
        if (compose) Language::ShowComposed(*text, std::move(compose));
    }
    else
        UiBuild::Text(card->gameObject, "Text", message, 38, {0.f, 0.f}, kCardSize - kTextInset)->bold = true;
    engine::GameObject::DontDestroyOnLoad(canvas);
    engine::GameObject::Destroy(canvas, seconds);
    return canvas;
}
