#include "game/ui/UIVideoPlaying.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/platform/DesktopVideo.h"
#include "game/ui/UiLabel.h"

namespace {
// Above the panels and the tutorial's mask, as a video covers the whole game.
constexpr int kOrderOverEverything = ManagerPanel::kSortingOrder + 10;
constexpr glm::vec2 kCardSize{560.f, 400.f};
}  // namespace

void UIVideoPlaying::Show(float seconds, std::function<void()> watched) {
    // One video at a time: a request while one plays is answered by the one playing.
    if (engine::GameObject::Find(std::string("/") + kObjectName)) return;
    engine::GameObject* canvas =
        UiBuild::Canvas(kObjectName, ManagerPanel::kSortingLayer, kOrderOverEverything)->gameObject;
    // The dimming covers the screen and takes every touch meant for the game beneath.
    engine::Image* screen = UiBuild::Image(canvas, "Screen", "Pixel", {0.f, 0.f}, {720.f, 1280.f});
    screen->color = {0.f, 0.f, 0.f, 0.85f};
    engine::Image* card = UiBuild::Image(canvas, "Card", "PanelBody", {0.f, 0.f}, kCardSize);
    card->sliced = true;
    UiBuild::Image(card->gameObject, "Video", "IconVideo", {0.f, 95.f}, {120.f, 120.f})->raycastTarget = false;
    UiLabel::Label(card->gameObject, "Message", "Video playing", 38, {0.f, -15.f}, {500.f, 70.f});
    auto* playing = canvas->AddComponent<UIVideoPlaying>();
    playing->countText = UiBuild::Text(card->gameObject, "Count", "", 56, {0.f, -100.f}, {200.f, 80.f});
    playing->countText->bold = true;
    playing->secondsLeft = seconds;
    playing->watched = std::move(watched);
    playing->ShowCount();
    engine::GameObject::DontDestroyOnLoad(canvas);
}

void UIVideoPlaying::ShowCount() {
    countText->text = std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.f))));
}

void UIVideoPlaying::Update() {
    if (!watched) return;
    secondsLeft -= engine::Time::deltaTime;
    ShowCount();
    if (secondsLeft > 0.f) return;
    const std::function<void()> report = std::move(watched);
    watched = nullptr;
    engine::GameObject::Destroy(gameObject);
    report();
}
