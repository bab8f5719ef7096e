/*
 * Celebrates a won level, pays its stars into the piggy bank and sends the player on. OnEnter
 * reads the result, fills in the score and bank, then starts one StarAni per star. Each star that
 * lands starts its own AddPiggyBankGold, and the last one also brings in the buttons. Gold is
 * stored before its coin flies, so the number on the panel is counted separately and catches up on
 * landing. What the next scene should do gathers in mapRequest_, which ButtonNext and ButtonQuit
 * pass on.
 */
#include "game/map/PanelPass.h"

#include <algorithm>
#include <string>

#include "engine/anim/Motion.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Prefs.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boosters/UITool.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelPiggyBank.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerPool.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/match/MatchController.h"
#include "game/match/UIScore.h"
#include "game/platform/SystemPorting.h"
#include "game/types/SortingLayer.h"
#include "game/ui/Language.h"
#include "game/ui/ReadingOrder.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr std::array<SoundName, 3> kStarSounds{SoundName::PassStar1, SoundName::PassStar2, SoundName::PassStar3};
constexpr float kFirstStarDelay = 0.5f;
constexpr float kBetweenStars = 0.7f;
constexpr float kStarLandTime = 0.7f;
constexpr float kStarStartScale = 3.f;
constexpr float kStarEndScale = 0.9f;
constexpr float kButtonGrowTime = 0.5f;
constexpr glm::vec3 kButtonPulse{1.05f, 0.95f, 1.f};
constexpr float kButtonPulseTime = 0.5f;
constexpr float kButtonPulseDelay = 0.6f;
// The coin flies in the scene's depth in front of the panel, at a fifth of a scene unit per local
// unit of the panel's UI (the look of a coin of the gold display).
constexpr float kCoinDepth = -6.f;
constexpr float kCoinLocalScale = 20.f;
constexpr float kCoinFlightTime = 1.f;
constexpr float kCoinJumpLift = 0.5f;
constexpr float kCoinSpinMin = 0.4f;
constexpr float kCoinSpinMax = 0.8f;
constexpr float kAfterCoin = 0.5f;
constexpr float kBankBounceScale = 1.1f;
constexpr float kBankBounceTime = 0.25f;
constexpr float kGoldTextRise = 150.f;
constexpr float kGoldTextRiseTime = 0.5f;
constexpr float kGoldTextFadeTime = 0.25f;
constexpr float kGoldTextFadeDelay = 0.25f;
constexpr float kGoldTextLifetime = 0.5f;
constexpr float kBounceSpread = 1.f;
constexpr float kBounceFadeTime = 0.25f;
constexpr float kBounceFadeDelay = 0.75f;
constexpr float kBounceLifetime = 1.f;
constexpr glm::vec4 kGoldTextColour{1.f, 0.86f, 0.25f, 1.f};

int CurrentLevel() { return ManagerData::Instance()->dataLevel.currentLevelIndex; }

int StarGold(int starIndex) {
    // An index outside the table still pays one gold instead of reading past its end.
    if (starIndex < 0 || starIndex >= static_cast<int>(PanelPass::kStarPiggyBankGold.size())) return 1;
    return PanelPass::kStarPiggyBankGold[static_cast<std::size_t>(starIndex)];
}

void Spin(engine::GameObject& coin) {
    // A full turn ends where it began, so restarting the loop shows no jump. The random duration
    // keeps coins from spinning in step.
    const glm::vec3 turned = coin.transform.localEulerAngles + glm::vec3(0.f, -360.f, 0.f);
    engine::Tweens::Rotate(coin, turned, engine::Random::Range(kCoinSpinMin, kCoinSpinMax))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

// The coin is drawn over the panel while it flies; the pool gets it back as the gold display uses it.
void LiftCoin(engine::GameObject& coin, bool overPanel) {
    if (auto* sprite = coin.GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingLayer = overPanel ? ManagerPanel::kSortingLayer : ToInt(SortingLayer::Effect);
        sprite->sortingOrder = overPanel ? ManagerPanel::kSortingOrder + 10 : 0;
        // A coin that bounced off a full bank has faded out, and would be invisible at its next
        // use without this.
        sprite->color.a = 1.f;
    }
}

// Makes a coin fit for reuse. The spin loops for ever and the fade runs on the sprite, not on the
// object, so both are stopped before the pool takes the coin back.
void ReturnCoin(engine::GameObject& coin) {
    engine::Tweens::Kill(coin);
    if (auto* sprite = coin.GetComponent<engine::SpriteRenderer>()) engine::Tweens::Kill(*sprite);
    LiftCoin(coin, false);
    ManagerPool::Instance()->poolEffect->RecycleObject(EffectType::GoldAni, &coin);
}

// The editor never returns to the map: it asks the map nothing.
void RaiseMapFlag(bool& flag) {
    if (ManagerScene::Instance()->NowSceneName != SceneName::Editor) flag = true;
}
}  // namespace

std::string PanelPass::PiggyBankKey(int levelIndex, int starIndex) {
    // Level 12, star 0 gives "AddPiggyBankGold12Star0". These keys are stored on the device: with
    // another format the old marks would not be found, and stars already paid would pay again.
    return "AddPiggyBankGold" + std::to_string(levelIndex) + "Star" + std::to_string(starIndex);
}

void PanelPass::OnEnter() {
    // Clears the flags of an earlier win, which would otherwise go out with this one.
    mapRequest_ = {};
    constexpr std::array<int, 6> kRateLevels{2, 12, 21, 32, 45, 54};
    // The map is asked for a rating after these levels alone, and not once "Rate" holds anything
    // but 0.
    const int level = ManagerData::Instance()->dataLevel.currentLevelIndex;
    if (std::ranges::find(kRateLevels, level) != kRateLevels.end() && engine::Prefs::GetInt("Rate") == 0)
        RaiseMapFlag(mapRequest_.mapRate);
    SystemPorting::OpenFullScreenAd();
    ManagerAudio::Instance()->PlaySound(SoundName::Pass);
    for (engine::GameObject* entry : button) {
        // Stops the endless pulse that ShowButton may have left running, then hides the buttons
        // until the last star has landed.
        engine::Tweens::Kill(*entry);
        entry->transform.localScale = glm::vec3(0.f);
    }
    // Comes first because it sets the scoreValue and starCount used below. ShowPiggyBank also has
    // to run before ShowStar, since AddPiggyBankGold checks the slot it switches on or off.
    ReadLevelResult();
    ShowScore();
    ShowPiggyBank();
    ShowStar();
}

void PanelPass::ReadLevelResult() {
    // A win is celebrated, and paid into the piggy bank, with every star: the level keeps those earned.
    starCount = kShownStars;
    const MatchController* controller = shownLevel.Get();
    if (!controller || !controller->rules) {
        // Opened where no scene handed it a level: no score was made here.
        scoreValue = 0;
        return;
    }
    const LevelRules& rules = *controller->rules;
    // Opened on a level not won (a development command), it shows the score as it stands.
    const bool won = rules.LevelResult() == LevelRules::Result::Won;
    // A won level reports the score kept in its record, any other the running score.
    scoreValue = won ? rules.WonRecord().score : rules.Score();
    if (won && rules.WonRecord().unlockedNext) RaiseMapFlag(mapRequest_.mapUnlockLevel);
}

void PanelPass::ShowScore() {
    // The digits are captured by value, so the function handed over does not depend on the panel.
    Language::ShowComposed(*scoreText, [score = UIScore::FiveDigits(scoreValue)](std::string_view label) {
        return Language::WithValue(label, score);
    });
}

void PanelPass::ShowPiggyBank() {
    const bool available = ManagerData::Instance()->dataLevel.GetLevelUnlock(kPiggyBankLevel);
    // More than looks: AddPiggyBankGold reads this active state to decide whether stars pay at
    // all.
    piggyBankSlot->SetActive(available);
    characterSlot->SetActive(!available);
    // A copy for display. The bank itself rises as a coin takes off, this number as it lands.
    shownPiggyBankGold_ = ManagerData::Instance()->dataGold.GetPiggyBankGoldValue();
    piggyBankGoldText->text = std::to_string(shownPiggyBankGold_);
}

void PanelPass::ShowStar() {
    for (std::size_t i = 0; i < star.size(); ++i) {
        star[i]->SetActive(false);
        starEffect[i]->SetActive(false);
    }
    // All start at once, and each waits out its own delay. starCount must lie between 1 and the
    // three stars there are: with none, no star would be the last and the buttons would stay at
    // zero scale.
    for (int i = 0; i < starCount; ++i) StartCoroutine(StarAni(i));
}

engine::Task PanelPass::StarAni(int starIndex) {
    const auto i = static_cast<std::size_t>(starIndex);
    co_await engine::Wait(kFirstStarDelay + kBetweenStars * float(starIndex));
    ManagerAudio::Instance()->PlaySound(kStarSounds[i]);
    engine::GameObject& shown = *star[i];
    shown.SetActive(true);
    shown.transform.localScale = glm::vec3(kStarStartScale);
    engine::Tweens::Scale(shown, glm::vec3(kStarEndScale), kStarLandTime).SetEase(engine::Ease::InOutSine);
    co_await engine::Wait(kStarLandTime);
    starEffect[i]->SetActive(true);
    StartCoroutine(AddPiggyBankGold(starIndex));
    // The buttons do not wait for the coin. It is still in the air when they begin to grow.
    if (starIndex == starCount - 1) OnStarsShown();
}

void PanelPass::OnStarsShown() {
    ShowButton();
    // The level is held by a weak handle and may be absent, in which case there are no tools to
    // unlock.
    if (const MatchController* controller = shownLevel.Get())
        if (UITool* tools = controller->uITool.Get()) tools->UnlockTool();
}

void PanelPass::ShowButton() {
    for (engine::GameObject* entry : button) {
        entry->transform.localScale = glm::vec3(0.f);
        engine::Tweens::Scale(*entry, glm::vec3(1.f), kButtonGrowTime).SetEase(engine::Ease::OutBack);
    }
    // The second entry is the Next button in the list made by BuildTemplate. Reordering that list
    // would move the pulse to another button.
    if (button.size() < 2) return;
    // Both tweens drive the same scale, so the pulse waits 0.5 + 0.6 = 1.1 seconds, well after the
    // growth has finished.
    engine::Tweens::Scale(*button[1], kButtonPulse, kButtonPulseTime)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kButtonGrowTime + kButtonPulseDelay)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Task PanelPass::AddPiggyBankGold(int starIndex) {
    // Built before the first wait, because ButtonNext moves currentLevelIndex on.
    const std::string key = PiggyBankKey(CurrentLevel(), starIndex);
    // A star paid on an earlier win, or a bank not yet unlocked, ends here: no coin flies, and for
    // the last star no tip follows.
    if (!piggyBankSlot->ActiveSelf() || engine::Prefs::GetInt(key) != 0) co_return;
    const int gold = StarGold(starIndex);
    DataGold& bank = ManagerData::Instance()->dataGold;
    // The star's mark and its gold are stored together before the coin flies: a game that dies
    // meanwhile neither loses the gold nor pays the star twice.
    const bool paid = bank.GetPiggyBankGoldValue() < DataGold::piggyBankGoldMaxValue;
    {
        engine::Prefs::Transaction payment;
        // The star is marked even when the bank is full. It counts as used and does not pay later.
        engine::Prefs::SetInt(key, 1);
        // Whether there was room was read before this change, so the payment that fills the bank
        // still counts as paid and its coin goes in.
        if (paid) bank.ChangePiggyBankGoldValue(gold);
    }

    ObjectPool<EffectType>& effects = *ManagerPool::Instance()->poolEffect;
    // Held weakly because the coin may be destroyed during the wait below.
    engine::Weak<engine::GameObject> coinHandle = effects.GetObject(EffectType::GoldAni);
    glm::vec3 landing = piggyBankGoldPos->GetPosition();
    // Start and landing share one depth, so the coin flies in a plane in front of the panel.
    landing.z = kCoinDepth;
    if (engine::GameObject* coin = coinHandle.Get()) {
        // Under the panel, so that a coin in the air goes with the scene.
        coin->SetParent(gameObject, false);
        coin->transform.localScale = glm::vec3(kCoinLocalScale);
        glm::vec3 from = star[static_cast<std::size_t>(starIndex)]->transform.GetPosition();
        from.z = kCoinDepth;
        coin->transform.SetPosition(from);
        LiftCoin(*coin, true);
        coin->SetActive(true);
        engine::Tweens::Jump(*coin, landing, from.y + kCoinJumpLift, 1, kCoinFlightTime).Decorative();
        Spin(*coin);
    }
    // Uses the decorative timing, as the flight does, so that the wait and the landing stay
    // together.
    co_await engine::Wait(engine::Motion::DecorativeTime(kCoinFlightTime));

    // Looked up again after the wait. If the coin is gone, paid gold is still shown, with the
    // landing point standing in for its position.
    engine::GameObject* coin = coinHandle.Get();
    if (paid) {
        ManagerAudio::Instance()->PlaySound(SoundName::GoldCollcet);
        engine::Tweens::Kill(*piggyBankImage);
        // Back to normal size first, so a bounce cut short by the next coin does not make the bank
        // grow.
        piggyBankImage->transform.localScale = glm::vec3(1.f);
        engine::Tweens::Scale(*piggyBankImage, glm::vec3(kBankBounceScale), kBankBounceTime)
            .SetLoops(2, engine::LoopType::Yoyo);
        if (engine::GameObject* label = effects.GetObject(EffectType::GoldAddText)) {
            label->SetParent(gameObject, false);
            // Read while the coin is still here. It goes back to the pool further down.
            label->transform.SetPosition(coin ? coin->transform.GetPosition() : landing);
            label->transform.localScale = glm::vec3(1.f);
            auto* text = label->GetComponent<engine::Text>();
            text->text = "+" + std::to_string(gold);
            // Also restores the alpha, which the fade below takes to zero on a label that is used
            // again.
            text->color = kGoldTextColour;
            label->SetActive(true);
            engine::Tweens::MoveLocalY(*label, kGoldTextRise, kGoldTextRiseTime).Decorative();
            engine::UITweens::Fade(*text, 0.f, kGoldTextFadeTime).SetDelay(kGoldTextFadeDelay).Decorative();
            // Handed back after 0.5 seconds, when both the rise (0.5) and the fade (0.25 after a
            // delay of 0.25) are done.
            effects.RecycleObject(EffectType::GoldAddText, label, kGoldTextLifetime);
        }
        if (coin) ReturnCoin(*coin);
        // Kept to the bank's limit: with a maximum of 1000, 998 plus 5 shows 1000.
        shownPiggyBankGold_ = std::min(shownPiggyBankGold_ + gold, DataGold::piggyBankGoldMaxValue);
        piggyBankGoldText->text = std::to_string(shownPiggyBankGold_);
    } else if (coin) {
        // The bank is full: the coin bounces off it and fades away.
        engine::Tweens::Kill(*coin);
        Spin(*coin);
        const glm::vec3 off{landing.x + engine::Random::Range(-kBounceSpread, kBounceSpread), landing.y, kCoinDepth};
        engine::Tweens::Jump(*coin, off, coin->transform.GetPosition().y + kCoinJumpLift, 1, kCoinFlightTime);
        if (auto* sprite = coin->GetComponent<engine::SpriteRenderer>())
            engine::UITweens::Fade(*sprite, 0.f, kBounceFadeTime).SetDelay(kBounceFadeDelay);
        // One second covers the fade, 0.25 after a delay of 0.75. The weak handle lets the call do
        // nothing if the coin has gone meanwhile.
        Invoke(
            [coinHandle] {
                if (engine::GameObject* gone = coinHandle.Get()) ReturnCoin(*gone);
            },
            kBounceLifetime);
    }
    co_await engine::Wait(kAfterCoin);
    // Left to the last star, so the tip judges the bank after the earlier stars have paid.
    if (starIndex == starCount - 1) ShowPiggyBankTip();
}

void PanelPass::ShowPiggyBankTip() {
    // If collecting starts at 500 and the bank holds 1000, then 600 gives text 1 and 1000 gives
    // text 2. Each tip clears its own flag and does not come again until something sets it.
    const int gold = ManagerData::Instance()->dataGold.GetPiggyBankGoldValue();
    int shownText = 0;
    if (piggyBankFullTip && gold >= DataGold::piggyBankGoldMaxValue) {
        piggyBankFullTip = false;
        shownText = 2;
    } else if (piggyBankCanCollectTip && gold >= DataGold::piggyBankGoldCanCollectValue &&
               gold < DataGold::piggyBankGoldMaxValue) {
        piggyBankCanCollectTip = false;
        shownText = 1;
    }
    if (shownText == 0) return;
    PanelPiggyBank::Open(shownText);
}

void PanelPass::Pause() {
    // Hides the glows and leaves the stars themselves in view.
    for (engine::GameObject* effect : starEffect) effect->SetActive(false);
}

void PanelPass::ButtonNext() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerScene& scenes = *ManagerScene::Instance();
    if (scenes.NowSceneName == SceneName::Editor) {
        scenes.LoadScene(SceneName::Editor);
        return;
    }
    // Set without RaiseMapFlag, since the editor has already left this method above.
    mapRequest_.mapNext = true;
    // Raised before the load, so the scene that opens finds the next level as the current one.
    ++ManagerData::Instance()->dataLevel.currentLevelIndex;
    scenes.LoadScene(SceneName::Level, mapRequest_);
}

void PanelPass::ButtonShare() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    SystemPorting::OpenShare();
}

void PanelPass::ButtonQuit() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // Carries the rating and unlock flags to the map, but leaves mapNext unset and the current
    // level as it was.
    ManagerScene::Instance()->LoadScene(SceneName::Level, mapRequest_);
}

namespace {
constexpr glm::vec2 kBodySize{620.f, 800.f};
// The middle star stands higher and larger, and the outer two tilt by 12 degrees in opposite
// directions.
constexpr std::array<glm::vec2, 3> kStarPlaces{glm::vec2{-160.f, 215.f}, glm::vec2{0.f, 250.f},
                                               glm::vec2{160.f, 215.f}};
constexpr std::array<float, 3> kStarSizes{130.f, 156.f, 130.f};
constexpr std::array<float, 3> kStarTurns{12.f, 0.f, -12.f};

}  // namespace

void PanelPass::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelPass>();
    PanelFrame frame = PanelFrame::Build(root, *panel, "Level Complete", kBodySize);
    Language::Attach(*frame.title, "Level Complete");
    // Only the panel's own buttons leave a won level.
    frame.close->gameObject->SetActive(false);
    engine::GameObject* slot = frame.slot;

    for (std::size_t i = 0; i < 3; ++i) {
        const glm::vec2 size{kStarSizes[i]};
        engine::GameObject* place = UiBuild::Element(slot, "StarPlace" + std::to_string(i), kStarPlaces[i], size);
        // Turning the place turns the glow, the empty star and the earned star together.
        place->transform.localEulerAngles.z = kStarTurns[i];
        engine::Image* glow = UiBuild::Image(place, "StarEffect", "Glow", {0.f, 0.f}, size * 2.f);
        glow->color = {1.f, 0.9f, 0.45f, 0.9f};
        glow->raycastTarget = false;
        panel->starEffect[i] = glow->gameObject;
        // Stays visible all the time, so a place looks empty until StarAni switches on the earned
        // star in it.
        UiBuild::Image(place, "StarEmpty", "StarEmpty", {0.f, 0.f}, size)->raycastTarget = false;
        engine::Image* earned = UiBuild::Image(place, "Star", "Star", {0.f, 0.f}, size);
        earned->raycastTarget = false;
        panel->star[i] = earned->gameObject;
    }

    panel->scoreText = UiLabel::Label(slot, "Score", "Score:", 46, {0.f, 100.f}, {520.f, 70.f});

    engine::GameObject* bank = UiBuild::Element(slot, "PiggyBankSlot", {0.f, -55.f}, {520.f, 200.f});
    panel->piggyBankSlot = bank;
    UiBuild::Image(bank, "Shelf", "ListEntry", {0.f, 0.f}, {500.f, 190.f})->raycastTarget = false;
    engine::Image* pig = UiBuild::Image(bank, "PiggyBank", "PiggyBank", {-120.f, 0.f}, {190.f, 160.f});
    pig->raycastTarget = false;
    panel->piggyBankImage = pig->gameObject;
    // Where the coins land, 40 units above the centre of the pig. As a child of the pig it moves
    // with its bounce.
    panel->piggyBankGoldPos = &UiBuild::Element(pig->gameObject, "GoldPos", {0.f, 40.f}, {10.f, 10.f})->transform;
    UiLabel::Label(bank, "Title", "Piggy bank", 32, {95.f, 45.f}, {260.f, 50.f});
    UiBuild::Image(bank, "Coin", "IconGold", {30.f, -25.f}, {60.f, 60.f})->raycastTarget = false;
    panel->piggyBankGoldText = UiBuild::Text(bank, "Gold", "0", 44, {140.f, -25.f}, {160.f, 60.f});
    panel->piggyBankGoldText->bold = true;
    panel->piggyBankGoldText->alignment = engine::TextAnchor::MiddleLeft;

    // Has the same position and size as the piggy bank slot, because ShowPiggyBank shows one or
    // the other.
    engine::GameObject* character = UiBuild::Element(slot, "CharacterSlot", {0.f, -55.f}, {520.f, 200.f});
    panel->characterSlot = character;
    UiBuild::Image(character, "Mascot", "Mascot", {-130.f, 0.f}, {190.f, 190.f})->raycastTarget = false;
    UiLabel::Label(character, "Cheer", "Well done!", 44, {100.f, 0.f}, {300.f, 80.f});

    engine::Weak<PanelPass> owner(panel);
    // Turns a method of the panel into a click handler. The weak handle makes a click after the
    // panel's end do nothing.
    auto on = [owner](void (PanelPass::*action)()) {
        return [owner, action] {
            if (PanelPass* p = owner.Get()) (p->*action)();
        };
    };
    // The row keeps inside the card's inner edge.
    panel->button = {
        UiLabel::Button(slot, "ButtonQuit", "ButtonBlue", "Map", {-185.f, -285.f}, {150.f, 100.f},
                        on(&PanelPass::ButtonQuit)),
        UiLabel::Button(slot, "ButtonNext", "ButtonGreen", "Next", {0.f, -285.f}, {200.f, 112.f},
                        on(&PanelPass::ButtonNext)),
        UiLabel::Button(slot, "ButtonShare", "ButtonOrange", "Share", {185.f, -285.f}, {150.f, 100.f},
                        on(&PanelPass::ButtonShare)),
    };
    for (engine::GameObject* button : panel->button) ReadingOrder::Attach(*button);
}
