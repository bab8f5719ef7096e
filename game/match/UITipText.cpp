/*
 * Shows one tutorial step at a time: a text box, and either a pointing hand or an exit button.
 * BuildTemplate creates one hidden-or-shown label per known text, named after its entry, and
 * ShowTipText picks a label by comparing names, so no text is created during play. ShowLevel hides
 * everything and links this display with the controller; after that ShowTipText and HideText
 * switch the parts, and the exit button ends the tutorial through ExitTip.
 */
#include "game/match/UITipText.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/UiBuild.h"
#include "game/match/MatchController.h"
#include "game/types/SortingLayer.h"
#include "game/ui/Language.h"

namespace {
// The hand's fingertip sits at the top-left of its picture; the picture is moved by this much from
// the point it touches, in scene units.
constexpr glm::vec3 kHandOffset{0.35f, -0.35f, 0.f};
// The labels, the exit button and the clamping in ShowTipText are all worked out from this size,
// so they follow when it changes.
constexpr glm::vec2 kBoxSize{660.f, 190.f};
constexpr glm::vec2 kHandSize{128.f, 128.f};
constexpr float kHandBobTime = 0.45f;
// The least room between the box and the edge of the view.
constexpr float kBoxMargin = 16.f;
}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each name has to be unique and equal to what callers pass to ShowTipText; two
// entries with one name would show on top of each other.
const std::vector<UITipText::TipTextEntry>& UITipText::TipTexts() {
    static const std::vector<TipTextEntry> texts{
        {"TipTapGroup", "Tap two or more touching pieces of the same colour to pop them!"},
        {"TipGoal", "Clear the goals shown at the top before your moves run out."},
        {"TipMakeBomb", "Pop five or more pieces at once to make a bomb!"},
        {"TipFireBomb", "Tap the bomb to set it off!"},
        {"TipBubble", "Pop pieces inside bubbles to burst the bubbles."},
        {"TipBigBomb", "The bigger the group, the stronger the bomb!"},
        {"TipCombineBomb", "Two bombs side by side: tap one to fire both together!"},
        {"TipBalloon", "Pop pieces next to a balloon to pop it!"},
        {"TipBox", "Pop pieces next to a box: each hit breaks one layer."},
        {"TipBallColor", "A coloured balloon pops only to pieces of its own colour, or to a bomb."},
        {"TipLock", "Pop pieces next to a lock to open it and free the piece inside."},
        {"TipBoxColor", "A gift box opens only to pieces of its own colour, or to a bomb."},
        {"TipEgg", "A hit paints the egg its colour; hit it again in that colour to hatch it!"},
        {"TipCake", "Every hit eats one layer of the cake."},
        {"TipHoney", "Break the honey box, then pop pieces beside the honey to collect it."},
        {"TipIron", "Only bombs break iron boxes!"},
        {"TipCorn", "Each hit peels the corn: clear it down to the cob!"},
        {"TipFlower", "Hit a flower to open it, then hit it again before it closes!"},
        {"TipSheep", "Pop pieces next to the sheep: every hop counts!"},
        {"TipLight", "Hit a lantern twice in a row: left alone, it lights up again."},
        {"TipMonster", "Monsters only run from bombs!"},
        {"TipGem", "Gems lock and unlock after every move: collect them while they are open!"},
        {"TipBear", "Only bombs bother the sleepy bear: blast it until it leaves!"},
        {"TipWatermelon", "Every hit on the watermelon cuts a slice: eat it all!"},
        {"TipSodaBox", "Pop pieces beside the crate to knock out the bottle of their colour!"},
        {"TipJelly", "Pop pieces next to the jelly to clear it. Leave it alone and it spreads!"},
        {"TipFish", "The fish blows bubbles along its line: pop the pieces inside them!"},
        {"TipIceCream", "Clear the pieces under an ice cream to bring it down to the bottom!"},
        {"TipBigIceCream", "The big ice cream drops only when the pieces under both its halves are gone!"},
        {"TipColourBomb", "Nine or more at once make a colour bomb: it clears every piece of one colour!"},
        {"TipFallingBombs", "Bombs fall in from the top here: fire them where they help your goals!"},
        {"TipSixColours", "Six colours now: groups are smaller, so save the big ones for bombs!"},
        {"TipSplitBoard", "The board is in two halves: pieces fall only in their own half!"},
        {"TipIceCreamBoxes", "Boxes hold the ice cream up: break them to bring it down!"},
        {"TipBombsOnly", "Iron boxes and monsters give way only to bombs: make big groups!"},
        {"TipColours", "Balloons and gift boxes of every colour: pop the colour that hits the most!"},
        {"TipTimers", "Gems and lanterns change back: finish each one off before it recovers!"},
        {"TipColourCombo", "Fire a colour bomb beside another bomb for the biggest blast of all!"},
        {"TipFarm", "Sheep and corn take many hits: pop groups beside them from every side!"},
        {"TipSodaBear", "Crates want colours and bears want bombs: choose which to work on first!"},
        {"TipHoneyFlower", "Open the flowers and collect the honey: both need hits right beside them!"},
        {"TipJellyFish", "Jelly spreads while the fish blows bubbles: keep hitting the jelly!"},
        {"UseTool1Step1", "You have a hammer! Tap it to pick it up."},
        {"UseTool1Step2", "Now tap a piece: the hammer knocks it out and costs no move."},
        {"UseTool2Step1", "The row sweep clears a whole row. Tap it!"},
        {"UseTool2Step2", "Tap any piece to clear its whole row, with no move spent."},
        {"UseTool3Step1", "New tool: the column sweep clears a whole column of your choice, with no move spent."},
        {"UseTool4Step1", "New tool: the shuffle mixes up the board when you need new chances, with no move spent."},
    };
    return texts;
}

void UITipText::ShowLevel(MatchController& level) {
    // Kept as a weak handle, which ExitTip checks before it calls the controller.
    level_ = &level;
    level.uITipText = this;
    tipGo->SetActive(false);
    handGo->SetActive(false);
    exitGo->SetActive(false);
    for (engine::GameObject* text : tipText) text->SetActive(false);
}

// `handPos` is a scene position, while `tipPos` is local to this display. A step with an exit
// button has no hand: the player closes it with the button instead of tapping a shown place.
void UITipText::ShowTipText(std::string_view tipTextName, glm::vec3 handPos, glm::vec3 tipPos, bool showExit) {
    exitGo->SetActive(showExit);
    handGo->SetActive(!showExit);
    handGo->transform.SetPosition(handPos + kHandOffset);
    // A box placed at the very edge of the view would be cut off there: it is kept wholly on screen.
    const float room =
        std::max(0.f, GetComponent<engine::RectTransform>()->Size().y * 0.5f - kBoxSize.y * 0.5f - kBoxMargin);
    // In a view 1280 high, room is 640 - 95 - 16 = 529, so a box asked for at y = 600 lands at
    // 529. In a view under 222 high room is 0 and the box stays at the middle height. Only y is
    // limited.
    tipGo->transform.localPosition = {tipPos.x, std::clamp(tipPos.y, -room, room), tipPos.z};
    tipGo->SetActive(true);
    // Switches the previous step's label off in the same pass. A name that no label carries leaves
    // the box empty.
    for (engine::GameObject* text : tipText) text->SetActive(text->name == tipTextName);
}

// Leaves the exit button's and the labels' own flags as they are, because the next ShowTipText
// sets them all again.
void UITipText::HideText() {
    tipGo->SetActive(false);
    handGo->SetActive(false);
}

// Clears the display's own parts first and then lets the controller end the tip; with the
// controller already gone, only the hiding happens.
void UITipText::ExitTip() {
    tipGo->SetActive(false);
    handGo->SetActive(false);
    exitGo->SetActive(false);
    if (MatchController* controller = level_.Get()) controller->HideTip();
}

namespace {
// Drawn on the tutorial's own layer, above its darkening mask and the pieces it lifts.
}  // namespace

// The builder that RegisterMatch registers. The root is stretched over its parent, and ShowTipText
// relies on that when it takes the root's height as the height of the view.
void UITipText::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->Stretch();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = ToInt(SortingLayer::Tip);
    // Puts this canvas in front of others on the same layer that have order 0.
    canvas->sortingOrder = 1;
    auto* tip = root.AddComponent<UITipText>();

    tip->tipGo = UiBuild::Image(&root, "TipBox", "PanelBody", {0.f, 0.f}, kBoxSize)->gameObject;
    // Every label sits at the same place in the box, inset to 570 x 160, so just one may be active
    // at a time; ShowLevel and ShowTipText see to that.
    for (const UITipText::TipTextEntry& entry : UITipText::TipTexts()) {
        engine::Text* label = UiBuild::Text(tip->tipGo, std::string(entry.name), std::string(entry.english), 32,
                                            {0.f, 0.f}, kBoxSize - glm::vec2(90.f, 30.f));
        // The English text is handed over along with the label, so changing its wording in the
        // table changes what Language receives too.
        Language::Attach(*label, entry.english);
        tip->tipText.push_back(label->gameObject);
    }
    // Sits near the box's top right corner, 330 - 20 = 310 across and 95 - 20 = 75 up from the
    // centre. It is built under the box and so moves with it.
    tip->exitGo =
        UiBuild::Button(tip->tipGo, "Exit", "ButtonClose", {kBoxSize.x * 0.5f - 20.f, kBoxSize.y * 0.5f - 20.f},
                        {76.f, 76.f}, [tip] { tip->ExitTip(); })
            ->gameObject;

    // Two nested objects keep two movements apart: ShowTipText places the outer one, while the
    // endless tween moves only the finger inside it. On a single object the tween would overwrite
    // the position.
    tip->handGo = UiBuild::Element(&root, "Hand", {0.f, 0.f}, kHandSize);
    engine::Image* finger = UiBuild::Image(tip->handGo, "Finger", "HintFinger", {0.f, 0.f}, kHandSize);
    // The finger lies over the spot to be tapped, so it must not catch the tap itself.
    finger->raycastTarget = false;
    // A gentle tapping motion towards the fingertip.
    engine::Tweens::MoveLocal(*finger->gameObject, {-12.f, 12.f, 0.f}, kHandBobTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}
