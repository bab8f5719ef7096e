/*
 * Runs the out-of-moves offer from its drop onto the screen to the verdict when it closes. Enter
 * advances the offer count, and from that count follow the goods shown, the price and the bomb a
 * purchase drops. Buying marks the offer as accepted before closing it, because Close reads that
 * mark and the moves left to choose between failing the level and handing the board back. Moves
 * won on the spin reach the rules through a handler instead, so Close recognises them by the move
 * count alone. The level is held weakly and looked up again at each use.
 */
#include "game/boosters/PanelAddMove.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/economy/PanelSpin.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/match/MatchController.h"
#include "game/types/EffectType.h"
#include "game/types/SortingLayer.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
// Both the cap of the offer count and the offer that brings the colour bomb; the price table needs
// an entry for each count up to it.
constexpr int kLastOffer = 3;
// Creation values are bombType x 10 + colour: 30 is kind 3 with colour 0, which lets the bomb draw
// its colour at random.
constexpr int kCircleBomb = 30;
constexpr int kColourBomb = 40;
constexpr glm::vec2 kBodySize{620.f, 760.f};
constexpr const char* kTitle = "More moves";
// The offer drops in from above the screen and goes back up there.
constexpr glm::vec3 kAboveScreen{0.f, 1000.f, 0.f};
constexpr float kDropTime = 0.75f;
constexpr float kLiftTime = 0.5f;
}  // namespace

// A 1080x1920 screen gives 1, 1080x2400 gives 0.8, and a screen wider than 9:16 gives more than 1.
// Sizes of zero or less fall back to 1, which also avoids dividing by zero.
float PanelAddMove::WidthForScreen(int width, int height) {
    if (width <= 0 || height <= 0) return 1.f;
    return kReferenceAspect * static_cast<float>(width) / static_cast<float>(height);
}

// The handler outlives this call, so it holds the level weakly and returns false, giving nothing,
// once the level or its rules are gone. Setting it for another level replaces the previous
// handler.
void PanelAddMove::GiveSpinMovesTo(MatchController& shown) {
    PanelSpin::MovesHandler() = [played = engine::Weak<MatchController>(&shown)](int moves) {
        MatchController* controller = played.Get();
        LevelRules* rules = controller ? controller->rules.get() : nullptr;
        if (!rules) return false;
        controller->isGameOver = false;
        rules->ChangeMoves(moves);
        return true;
    };
}

void PanelAddMove::Init() {
    PanelBase::Init();
    // The body, not the root: the dimming mask must still cover the whole screen.
    if (panelSlot) panelSlot->transform.localScale = {WidthForScreen(engine::Screen::width, engine::Screen::height), 1.f, 1.f};
    // Zero means no offer yet. Price() indexes with the count less one, so it may be called only
    // after Enter has raised it.
    playOnCount = 0;
}

void PanelAddMove::Enter() {
    // Must come before OnEnter, which picks goods and price by the count. The fourth offer stays
    // at 3 and so repeats the third.
    if (playOnCount < kLastOffer) ++playOnCount;
    OnEnter();
    gameObject->SetActive(true);
    gameObject->SetAsLastSibling();
    if (mask) mask->color = {0.f, 0.f, 0.f, 0.f};
    FadeMask(kMaskAlpha, kMoveTime);
    if (!panelSlot) return;
    // A lift still running from an earlier Close would pull against the drop and, on finishing,
    // deactivate the reopened panel.
    engine::Tweens::Kill(*panelSlot);
    panelSlot->transform.localPosition = kAboveScreen;
    engine::Tweens::MoveLocal(*panelSlot, glm::vec3(0.f), kDropTime).SetEase(engine::Ease::OutBack).Decorative();
}

void PanelAddMove::OnEnter() {
    isPlayOn = false;
    ShowTool();
    ShowPrice();
}

void PanelAddMove::Close() {
    // The fade and lift only start here; the level's fate below is settled in the same call,
    // without waiting for them. The panel object stays active until the lift completes.
    FadeMask(0.f, kMoveTime);
    if (panelSlot) {
        engine::Tweens::Kill(*panelSlot);
        engine::Tweens::MoveLocal(*panelSlot, kAboveScreen, kLiftTime)
            .SetEase(engine::Ease::InBack)
            .Decorative()
            .OnComplete([self = engine::Weak<PanelAddMove>(this)] {
                // The panel may be destroyed while the lift runs, hence the weak handle.
                if (PanelAddMove* panel = self.Get()) {
                    panel->OnClose();
                    panel->gameObject->SetActive(false);
                }
            });
    } else {
        OnClose();
        gameObject->SetActive(false);
    }
    MatchController* controller = shownLevel.Get();
    LevelRules* rules = controller ? controller->rules.get() : nullptr;
    if (!rules) return;
    // Failing needs both no purchase and no moves left. After a spin win isPlayOn is still false,
    // but the count is above zero, so play goes on.
    if (!isPlayOn && rules->Moves() <= 0) {
        // The refusal is recorded before the loss it leads to.
        rules->TakeAction({PlayerAction::Kind::OfferDeclined});
        rules->Lose();
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelFail);
    }
    // Moves bought or won on the spin: the settled board is the player's again.
    else controller->SetTouchEffective(true);
}

// The loop waits for no animation, so it relies on ExitPanel taking a panel off the open list
// before its lift has ended.
void PanelAddMove::DeclineOpenOffer() {
    ManagerPanel& panels = *ManagerPanel::Instance();
    while (panels.IsOpen(PanelType::PanelAddMove)) panels.ExitPanel();
}

// Offer 1 shows the moves alone, offer 2 adds slot 1, offer 3 adds slot 2 in place of slot 1.
// ButtonAddMove reads these active flags to decide which bomb to drop.
void PanelAddMove::ShowTool() {
    toolSlot[0]->SetActive(true);
    toolSlot[1]->SetActive(playOnCount == 2);
    toolSlot[2]->SetActive(playOnCount == kLastOffer);
}

int PanelAddMove::Price() const { return DataGold::addMovePrice[static_cast<std::size_t>(playOnCount - 1)]; }

void PanelAddMove::ShowPrice() { priceText->text = std::to_string(Price()); }

void PanelAddMove::ButtonAddMove() {
    DataGold& gold = ManagerData::Instance()->dataGold;
    MatchController* controller = shownLevel.Get();
    if (!controller) return;
    // Leaves before anything has changed, so the offer stays open and can be bought once there is
    // gold enough.
    if (!CurrencyDisplay::HasGoldOrOpensShop(Price())) return;
    // Set before ButtonExit, so that closing does not count as a refusal.
    isPlayOn = true;
    controller->isGameOver = false;
    gold.ChangeGoldValue(-Price());
    if (controller->rules) controller->rules->TakeAction({PlayerAction::Kind::OfferBought});
    AddMove();
    ButtonExit();
    // The slots keep their own active flags while the panel lifts away, so they can still be read
    // after the exit.
    if (toolSlot[1]->ActiveSelf()) AddBomb(kCircleBomb);
    if (toolSlot[2]->ActiveSelf()) AddBomb(kColourBomb);
}

void PanelAddMove::ButtonSpin() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelSpin);
}

void PanelAddMove::AddMove() {
    if (MatchController* controller = shownLevel.Get())
        if (LevelRules* rules = controller->rules.get()) rules->ChangeMoves(kAddedMoves);
}

// Any value other than the circle bomb's flies with the colour bomb's effect. Slot 1 serves as the
// starting point for both, since the two bomb slots are built at the same place.
void PanelAddMove::AddBomb(int bombValue) {
    MatchController* controller = shownLevel.Get();
    if (!controller) return;
    const EffectType kind = bombValue == kCircleBomb ? EffectType::AddCircleBomb : EffectType::AddColorBomb;
    controller->DropBomb(bombValue, {kind, toolSlot[1]->transform.GetPosition()}, true);
}

namespace {
// The flying bomb is a world sprite, not a panel image, as it travels from the panel to a cell on
// the board.
void BuildFlight(engine::GameObject& root, const char* sprite) {
    auto* picture = root.AddComponent<engine::SpriteRenderer>();
    picture->sprite = sprite;
    picture->size = {0.9f, 0.9f};
    picture->sortingLayer = ToInt(SortingLayer::Tip);
}

engine::GameObject* Good(engine::GameObject* slot, const std::string& name, const char* sprite, float x,
                         const std::string& caption) {
    engine::GameObject* good = UiBuild::Element(slot, name, {x, 110.f}, {160.f, 200.f});
    // The picture takes no raycasts, so it cannot catch taps meant for what lies beneath.
    UiBuild::Image(good, "Icon", sprite, {0.f, 20.f}, {130.f, 130.f})->raycastTarget = false;
    UiLabel::Label(good, "Caption", caption, 30, {0.f, -70.f}, {200.f, 50.f});
    return good;
}

void BuildPanelAddMove(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelAddMove>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    engine::GameObject* slot = frame.slot;
    panel->toolSlot[0] = Good(slot, "Moves", "MovesBadge", -100.f, "+5 moves");
    engine::Text* five = UiBuild::Text(panel->toolSlot[0], "Count", "+" + std::to_string(PanelAddMove::kAddedMoves), 60,
                                       {0.f, 20.f}, {130.f, 90.f}, UiBuild::kTextLight);
    five->bold = true;
    // Both bombs sit at x 100 because ShowTool never shows them together.
    panel->toolSlot[1] = Good(slot, "CircleBomb", "BombCircle1", 100.f, "Circle bomb");
    panel->toolSlot[2] = Good(slot, "ColourBomb", "BombColor1", 100.f, "Colour bomb");
    // The button callbacks capture this weak handle and do nothing once the panel is gone.
    engine::Weak<PanelAddMove> owner(panel);
    engine::Button* buy = UiBuild::Button(slot, "ButtonAddMove", "ButtonGreen", {0.f, -120.f}, {300.f, 110.f}, [owner] {
        if (PanelAddMove* p = owner.Get()) p->ButtonAddMove();
    });
    UiBuild::Image(buy->gameObject, "Gold", "IconGold", {-70.f, 0.f}, {64.f, 64.f})->raycastTarget = false;
    // The text given here is only a filler; ShowPrice overwrites it on every entry.
    panel->priceText =
        UiBuild::Text(buy->gameObject, "Price", "100", 48, {30.f, 0.f}, {160.f, 80.f}, UiBuild::kTextLight);
    panel->priceText->bold = true;
    engine::Button* spin = UiBuild::Button(slot, "ButtonSpin", "ButtonBlue", {0.f, -260.f}, {300.f, 90.f}, [owner] {
        if (PanelAddMove* p = owner.Get()) p->ButtonSpin();
    });
    UiLabel::Label(spin->gameObject, "Label", "Lucky Spin", 36, {0.f, 2.f}, {280.f, 70.f}, UiBuild::kTextLight);
}

}  // namespace

void PanelAddMove::RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelAddMove", BuildPanelAddMove);
    // Wrapped in a lambda because a template builder receives only the root, while BuildFlight
    // also needs the picture's name.
    engine::Resources::RegisterTemplate("Prefab/Effect/AddCircleBomb",
                                        [](engine::GameObject& root) { BuildFlight(root, "BombCircle1"); });
    engine::Resources::RegisterTemplate("Prefab/Effect/AddColorBomb",
                                        [](engine::GameObject& root) { BuildFlight(root, "BombColor1"); });
}
