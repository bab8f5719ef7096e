/*
 * Shows how far a star or level box is from being ready. BuildTemplate makes both variants in the
 * same place, and OnEnter picks one by the static isStarBonus, which therefore has to be set
 * before the panel opens. OnEnter also writes the counter and starts Ani, which makes the chosen
 * box pop up after a short pause.
 */
#include "game/map/PanelBonusBox.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/fx/SequenceAni.h"
#include "game/fx/SparkAni.h"
#include "game/map/BonusBox.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

void PanelBonusBox::OnEnter() {
    starBonusGo->SetActive(isStarBonus);
    levelBonusGo->SetActive(!isStarBonus);
    starBonusAni->SetActive(isStarBonus);
    levelBonusAni->SetActive(!isStarBonus);
    targetBonusAni = isStarBonus ? starBonusAni : levelBonusAni;
    // A scale tween left over from an earlier opening would otherwise go on writing over the zero
    // scale set next.
    engine::Tweens::Kill(*targetBonusAni);
    targetBonusAni->transform.localScale = glm::vec3(0.f);
    // Progress over goal: 7 of 20 reads "7/20".
    countText->text =
        std::to_string(BonusBox::Count(isStarBonus)) + "/" + std::to_string(BonusBox::Threshold(isStarBonus));
    StartCoroutine(Ani());
}

// The box stays at zero scale for half a second, then the sound and the growth start together.
// OutBack carries it a little past full size before it settles.
engine::Task PanelBonusBox::Ani() {
    co_await engine::Wait(0.5);
    ManagerAudio::Instance()->PlaySound(SoundName::BoxLand);
    engine::Tweens::Scale(*targetBonusAni, glm::vec3(1.f), 0.35f).SetEase(engine::Ease::OutBack);
}

namespace {
constexpr glm::vec2 kBodySize{620.f, 640.f};
constexpr glm::vec2 kBoxSize{300.f, 255.f};

}  // namespace

void PanelBonusBox::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelBonusBox>();
    PanelFrame frame = PanelFrame::Build(root, *panel, "", kBodySize);
    engine::GameObject* slot = frame.slot;
    // The frame's title is the star label; the level label sits on it in its place.
    panel->starBonusGo = frame.title->gameObject;
    frame.title->text = "Star box";
    Language::Attach(*frame.title, "Star box");
    // Size, position and colour are copied from the frame's title, so a change to the frame's
    // style reaches both titles.
    engine::Text* levelTitle =
        UiLabel::Label(slot, "LevelBoxTitle", "Level box", frame.title->fontSize,
                       glm::vec2(frame.title->transform().localPosition), {480.f, 80.f}, frame.title->color);
    panel->levelBonusGo = levelTitle->gameObject;
    for (const bool star : {true, false}) {
        engine::Image* box = UiBuild::Image(slot, star ? "StarBox" : "LevelBox",
                                            star ? "BonusBoxStar" : "BonusBoxLevel", {0.f, 60.f}, kBoxSize);
        // A picture to look at, not to tap: it takes no part in pointer hits.
        box->raycastTarget = false;
        (star ? panel->starBonusAni : panel->levelBonusAni) = box->gameObject;
    }
    // The waiting box glints now and then, with a few twinkles about it.
    SequenceAni::CreateGlint(slot, {95.f, 150.f}, 110.f, 1.8f, SparkAni::kOnLight);
    SparkAni::Create(slot, {-170.f, 130.f}, 34.f, SparkAni::kOnLight);
    SparkAni::Create(slot, {175.f, -10.f}, 28.f, SparkAni::kOnLight);
    panel->countText = UiBuild::Text(slot, "Count", "", 54, {0.f, -170.f}, {400.f, 80.f});
    panel->countText->bold = true;
}
