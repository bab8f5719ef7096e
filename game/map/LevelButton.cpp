/*
 * Draws one level's button on the map from the player's data and plays the flight of its stars to
 * the star box. Create builds the parts once; after that, levelIndex is set from outside and
 * ShowButtonState repaints the button for it. CollectStar first pops the earned marks out of the
 * button, then calls StarFlyAni for each star not yet collected. StarFlyAni credits the star at
 * once and sends a separate copy flying, so the mark itself stays on the button.
 */
#include "game/map/LevelButton.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/anim/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPool.h"
#include "game/frame/UiBuild.h"
#include "game/map/UIMap.h"
#include "game/map/UIStarBonus.h"

namespace {
constexpr float kButtonSize = 110.f;
constexpr float kStarSize = 40.f;
constexpr float kStarMarkScale = 1.f;
// Above the star's trail, which draws at order 9.
constexpr int kFlyingStarOrder = 10;
// From leaving the button to landing in the star box.
constexpr float kFlightTime = 1.f;
constexpr std::array<SoundName, 3> kStarCollectSounds{SoundName::LevelStarCollect1, SoundName::LevelStarCollect2,
                                                      SoundName::LevelStarCollect3};
}  // namespace

void LevelButton::ShowButtonState() {
    // A number outside 1 to levelIndexMax hides the whole button, and the return keeps such a
    // number from reaching the level data.
    const bool onMap = levelIndex >= 1 && levelIndex <= DataLevel::levelIndexMax;
    gameObject->SetActive(onMap);
    if (!onMap) return;
    levelIndexText->text = std::to_string(levelIndex);
    const DataLevel& levels = ManagerData::Instance()->dataLevel;
    ShowButtonState(levels.GetLevelUnlock(levelIndex));
    const int stars = levels.GetLevelStarCount(levelIndex);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& mark = *levelButtonStar[static_cast<std::size_t>(i)];
        // A pop-out still running from CollectStar would go on moving and scaling the mark after
        // it is put in place here.
        engine::Tweens::Kill(mark);
        mark.transform.localPosition = starPos[static_cast<std::size_t>(i)];
        mark.transform.localScale = glm::vec3(kStarMarkScale);
        mark.SetActive(i < stars);
    }
}

void LevelButton::ShowButtonState(bool isOpen) {
    button->interactable = isOpen;
    levelIndexText->color = isOpen ? UiBuild::kTextLight : glm::vec4(0.93f, 0.94f, 0.98f, 0.8f);
    // An open level counts as passed once it has a star. The open state comes from the caller but
    // the stars come from the stored data, so a caller can show either face whatever the stored
    // unlock says.
    const bool passed = isOpen && ManagerData::Instance()->dataLevel.GetLevelStarCount(levelIndex) > 0;
    levelButtonImage->sprite = !isOpen ? "LevelNodeLocked" : passed ? "LevelNodePassed" : "LevelNode";
}

void LevelButton::ShowLevelPanel() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    if (UIMap* map = UIMap::Current()) map->OpenLevel(levelIndex);
}

engine::Task LevelButton::CollectStar(glm::vec3 pos) {
    const int level = levelIndex;
    const int stars = ManagerData::Instance()->dataLevel.GetLevelStarCount(level);
    // All three marks shrink to nothing at the button's centre first, so each can grow outwards to
    // its own place.
    for (engine::GameObject* mark : levelButtonStar) {
        engine::Tweens::Kill(*mark);
        mark->transform.localScale = glm::vec3(0.f);
        mark->transform.localPosition = glm::vec3(0.f);
    }
    co_await engine::Wait(0.2);
    for (int i = 0; i < stars; ++i) {
        engine::GameObject& mark = *levelButtonStar[static_cast<std::size_t>(i)];
        mark.SetActive(true);
        // The last star comes first: with three stars, index 2 starts at once, index 1 after 0.3 s
        // and index 0 after 0.6 s.
        const float delay = static_cast<float>(stars - 1 - i) * 0.3f;
        engine::Tweens::Scale(mark, glm::vec3(kStarMarkScale), 0.25f).SetDelay(delay);
        engine::Tweens::MoveLocal(mark, starPos[static_cast<std::size_t>(i)], 0.5f)
            .SetDelay(delay)
            .SetEase(engine::Ease::OutBack)
            .OnStart([] { ManagerAudio::Instance()->PlaySound(SoundName::LevelShowStar); });
    }
    // Outlasts the pop-out by 0.1 s: with three stars the last move ends at 0.6 + 0.5 = 1.1 s and
    // this waits 1.2 s.
    co_await engine::Wait(0.3 + 0.3 * stars);
    const DataLevel& levels = ManagerData::Instance()->dataLevel;
    for (int i = stars - 1; i >= 0; --i) {
        if (levels.GetStarCollectState(level, i)) continue;
        StarFlyAni(i, pos);
        co_await engine::Wait(0.5);
    }
    // With the 0.5 s after the last launch this makes 1.5 s, so the task ends after that star has
    // landed and its copy is gone at 1.2 s.
    co_await engine::Wait(1.0);
}

void LevelButton::StarFlyAni(int index, glm::vec3 pos) {
    // The star counts the moment its flight is decided: a game closed mid-flight keeps it. The
    // counter shows it when it lands.
    UIMap* map = UIMap::Current();
    // Announces a star on its way; StarArrived in the landing callback is the counterpart.
    if (map) map->uIStarBonus->ExpectStar();
    UIMap::CreditStar(levelIndex, index);

    auto* canvas = gameObject->GetComponentInParent<engine::Canvas>();
    engine::GameObject& mark = *levelButtonStar[static_cast<std::size_t>(index)];
    engine::Image* copy =
        UiBuild::Image(canvas ? canvas->gameObject : gameObject, "StarFly", "Star", {0.f, 0.f}, glm::vec2(kStarSize));
    copy->raycastTarget = false;
    engine::GameObject& flyer = *copy->gameObject;
    // Set in world space because the copy may hang under the canvas while the mark hangs under the
    // button, so their local positions don't compare.
    flyer.transform.SetPosition(mark.transform.GetPosition());
    // Over the map and its counters, on the way to the star box.
    auto* own = flyer.AddComponent<engine::Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = kFlyingStarOrder;
    ManagerPool::Instance()->ShowEffectOn(EffectType::StarTrial, flyer, glm::vec3(0.f), kFlightTime);
    // Read after the copy is placed on the mark, as the swing down and to the left is measured
    // from there.
    const glm::vec3 aside = flyer.transform.localPosition + glm::vec3(-150.f, -150.f, 0.f);
    engine::Tweens::Scale(flyer, glm::vec3(2.5f), 0.25f).Decorative();
    engine::Tweens::MoveLocal(flyer, aside, 0.2f).Decorative();
    const SoundName landing = kStarCollectSounds[static_cast<std::size_t>(index)];
    // Waits out the 0.2 s swing, then takes 0.8 s, which lands the star at kFlightTime. The target
    // is a world point, hence Move here and MoveLocal for the swing.
    engine::Tweens::Move(flyer, pos, 0.8f).SetDelay(0.2f).SetEase(engine::Ease::InQuad).Decorative().OnComplete([landing] {
        ManagerAudio::Instance()->PlaySound(landing);
        // The map is looked up again on landing, since the one found at launch may no longer be
        // current a second later.
        if (UIMap* shown = UIMap::Current()) shown->uIStarBonus->StarArrived();
    });
    // Fades from the landing at 1 s until 1.2 s, just when the copy is destroyed.
    engine::UITweens::Fade(*copy, 0.f, 0.2f).SetDelay(1.f).Decorative();
    engine::GameObject::Destroy(&flyer, 1.2f);
}

// The new button still has level 0, so it stands for no level until levelIndex is set and
// ShowButtonState runs.
LevelButton* LevelButton::Create(engine::GameObject* slice, int buttonInSlice, glm::vec2 position) {
    engine::Image* face = UiBuild::Image(slice, "LevelButton" + std::to_string(buttonInSlice), "LevelNode", position,
                                         glm::vec2(kButtonSize));
    auto* levelButton = face->gameObject->AddComponent<LevelButton>();
    levelButton->button = face->gameObject->AddComponent<engine::Button>();
    levelButton->levelButtonImage = face;
    levelButton->levelIndexText =
        UiBuild::Text(face->gameObject, "Number", "", 44, {0.f, 8.f}, {kButtonSize, 60.f}, UiBuild::kTextLight);
    levelButton->levelIndexText->bold = true;
    levelButton->levelIndexText->raycastTarget = false;
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Image* mark = UiBuild::Image(face->gameObject, "Star" + std::to_string(i), "Star",
                                             glm::vec2(starPos[i]), glm::vec2(kStarSize));
        mark->raycastTarget = false;
        levelButton->levelButtonStar[i] = mark->gameObject;
    }
    // The level is read at the tap, not here, so one subscription serves every level the button
    // comes to stand for.
    levelButton->button->onClick.Subscribe(levelButton, [levelButton] { levelButton->ShowLevelPanel(); });
    return levelButton;
}
