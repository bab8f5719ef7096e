#include "game/ui/UISaveFailure.h"

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/frame/UiBuild.h"
#include "game/types/SortingLayer.h"
#include "game/ui/Language.h"

namespace {
// Above the panels and the tutorial's mask; below nothing the player must reach.
constexpr int kOrderOverEverything = 100;
constexpr glm::vec2 kCardPosition{0.f, 470.f};
constexpr glm::vec2 kCardSize{640.f, 150.f};
}  // namespace

void UISaveFailure::Watch() {
    told_ = false;
    engine::Prefs::SetWriteFailureHandler(Show);
}

void UISaveFailure::Show() {
    if (told_) return;
    told_ = true;
    engine::GameObject* notice = Build();
    // It outlives the scene it appeared in, so a failure during a change of scene is still seen.
    engine::GameObject::DontDestroyOnLoad(notice);
    engine::GameObject::Destroy(notice, kShowTime);
}

engine::GameObject* UISaveFailure::Build() {
    engine::GameObject* canvas =
        UiBuild::Canvas("UISaveFailure", ToInt(SortingLayer::Tip), kOrderOverEverything)->gameObject;
    engine::Image* card = UiBuild::Image(canvas, "Card", "PanelBody", kCardPosition, kCardSize);
    card->raycastTarget = false;
    engine::Text* text =
        UiBuild::Text(card->gameObject, "Text", kMessage, 38, {0.f, 0.f}, kCardSize - glm::vec2(60.f, 30.f));
    text->bold = true;
    Language::Attach(*text, kMessage);
    return canvas;
}
