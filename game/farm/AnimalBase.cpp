/*
 * Runs each farm animal as a chain of passes: read the state from the store, show its bubble or
 * bar, play the matching clip, wait until it ends and read again. Feeding and collecting break
 * into the chain by stopping its coroutine, play their own sequence and then rejoin it through
 * ShowAnimalAni. Herd members share their spots, so each picks a place away from the others. The
 * templates at the end build the objects and clips that these methods drive.
 */
#include "game/farm/AnimalBase.h"

#include <algorithm>
#include <array>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/farm/PanelAnimal.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"

namespace {
// Indexed by the animal type's number, so the rows must keep the order of the enum. Each row
// follows the fields of Clips: hungry and its time, collect and its time, walk, eat and its time.
const std::array<AnimalBase::Clips, DataFarm::kindCount> kClips{{
    {"chicken_hangry2", 1.33f, "chicken_fly", 1.83f, "chicken_walk", "chicken_eat", 3.4f},
    {"sheepHangry", 2.33f, "sheepStand", 1.66f, "sheepWalk", "sheepStandEat", 3.32f},
    {"cowsHangry", 2.5f, "cowsStand", 2.66f, "cowsWalk", "cowsStandEat", 3.f},
    {"dog_hungry", 2.16f, "dog_happy", 1.66f, "dog_walk3", "dog_eat", 4.32f},
    {"alpaca_walk_eat", 2.33f, "alpaca_come_back", 2.33f, "alpaca_walk", "alpaca_eat", 2.66f},
    {"horse_hungry", 1.83f, "horse_stand", 2.66f, "horse_walk", "horse_eat", 2.66f},
    {"panda_hungry2", 0.66f, "panda_happy", 2.66f, "panda_walk", "panda_hungry3", 2.32f},
}};
constexpr glm::vec2 kAnimalSize{170.f, 170.f};
// Spots drawn closer than this to where an animal stands are drawn again, so the herd spreads out.
constexpr float kLeastStep = 200.f;
constexpr int kSpotTries = 12;

ManagerData& Data() { return *ManagerData::Instance(); }
}  // namespace

const AnimalBase::Clips& AnimalBase::ClipsOf(AnimalType type) { return kClips[ToInt(type)]; }

// Half the meadow less half the animal, so the picture stays inside when its centre is on the
// edge. The fallback of 720 x 900 gives 275 x 365. The floor of 1 keeps the ranges from turning
// round on a meadow smaller than the animal.
glm::vec2 AnimalBase::WalkAreaHalfSize() const {
    const auto* meadow = gameObject->Parent() ? gameObject->Parent()->GetComponent<engine::RectTransform>() : nullptr;
    const glm::vec2 size = meadow ? meadow->Size() : glm::vec2(720.f, 900.f);
    return glm::max(size * 0.5f - kAnimalSize * 0.5f, glm::vec2(1.f));
}

glm::vec3 AnimalBase::DrawSpot(float lowFraction, float highFraction) const {
    const glm::vec2 half = WalkAreaHalfSize();
    const glm::vec2 here = gameObject->transform.localPosition;
    // On a small meadow the least step shrinks to the shorter half side; otherwise few draws, or
    // none, could be far enough away.
    const float least = std::min(kLeastStep, std::min(half.x, half.y));
    std::vector<glm::vec2> others;
    for (const AnimalBase* other : gameObject->Parent()->GetComponentsInChildren<AnimalBase>(false))
        if (other != this) others.push_back(other->spot_);
    // Of a few spots far enough from here, the one with the most room from the rest of the herd.
    glm::vec2 best = here;
    float bestRoom = -1.f;
    for (int attempt = 0; attempt < kSpotTries; ++attempt) {
        // The fractions count from the bottom edge: with a half height of 365, 0 to 0.8 gives -365
        // to 219.
        const glm::vec2 spot{
            engine::Random::Range(-half.x, half.x),
            engine::Random::Range(-half.y + 2.f * half.y * lowFraction, -half.y + 2.f * half.y * highFraction)};
        // The last try skips the distance test, so at least one spot is weighed even if the others
        // were all too close.
        if (glm::distance(spot, here) < least && attempt + 1 < kSpotTries) continue;
        // Starts above any distance inside the area: 275 x 365 gives 1280 against a diagonal of
        // about 914. An animal on its own therefore takes its first accepted spot.
        float room = 2.f * (half.x + half.y);
        for (const glm::vec2& other : others) room = std::min(room, glm::distance(spot, other));
        if (room > bestRoom) {
            best = spot;
            bestRoom = room;
        }
    }
    return {best, 0.f};
}

// Type and index come first, since they are the key for reading the store. The spot is recorded at
// once so that animals placed later keep clear of it.
void AnimalBase::InitAnimal(AnimalType type, int index) {
    animalType = type;
    animalIndex = index;
    gameObject->transform.localPosition = DrawSpot(0.f, 1.f);
    spot_ = gameObject->transform.localPosition;
    ShowAnimalAni();
}

void AnimalBase::ShowAnimalAni() {
    ReadAnimalState();
    ShowAnimalState();
}

void AnimalBase::ReadAnimalState() { animalState = Data().dataFarm.GetAnimalState(animalType, animalIndex); }

void AnimalBase::ShowAnimalState() {
    feedAni->SetActive(false);
    hungryTip->SetActive(animalState == AnimalState::Hungry);
    collectTip->SetActive(animalState == AnimalState::Collect);
    hungrySlider->SetActive(animalState == AnimalState::Producing);
    // Ends whichever sequence was running, so that two chains never drive one animal.
    StopAllCoroutines();
    StartCoroutine(StateSequence());
}

engine::Task AnimalBase::StateSequence() {
    float passTime = 0.f;
    switch (animalState) {
        case AnimalState::Hungry: passTime = HungryAni(); break;
        case AnimalState::Collect: passTime = CollectAni(); break;
        case AnimalState::Producing: passTime = ProducingAni(); break;
    }
    co_await engine::Wait(passTime);
    // Stays the last step: it leads to StopAllCoroutines, which covers this sequence too, and
    // starts the next pass.
    ShowAnimalAni();
}

float AnimalBase::HungryAni() {
    animalSG->SetAnimation(0, ClipsOf(animalType).hungry, true);
    return ClipsOf(animalType).hungryTime;
}

float AnimalBase::CollectAni() {
    animalSG->SetAnimation(0, ClipsOf(animalType).collect, true);
    return ClipsOf(animalType).collectTime;
}

// One walk is one pass, so its length depends on the distance: 300 units at a speed of 15 take 20
// seconds. Production that finishes on the way shows its bubble on arrival. The floor of 0.1 keeps
// a very short walk from giving a pass of no length.
float AnimalBase::ProducingAni() {
    animalSG->SetAnimation(0, ClipsOf(animalType).walk, true);
    const glm::vec3 target = DrawSpot(0.f, 0.8f);
    // Claimed before the walk begins, so the others avoid the goal and not the place being left.
    spot_ = target;
    const glm::vec3 here = gameObject->transform.localPosition;
    const float duration = std::max(glm::distance(target, here) / kWalkSpeed, 0.1f);
    engine::TweenManager::KillTweensOf(*gameObject);
    engine::Tweens::MoveLocal(*gameObject, target, duration);
    // The picture faces left; it turns round to walk right.
    glm::vec3& scale = animalSG->gameObject->transform.localScale;
    // Only the picture is mirrored, so the bubbles and the bar on the root keep their direction.
    scale = {target.x < here.x ? 1.f : -1.f, scale.y, 1.f};
    return duration;
}

// Stops the walk as well as the pass, or the animal would slide along while it eats. With the bar
// hidden, Update leaves the fill alone until the meal ends and the store is read again.
void AnimalBase::FeedAni() {
    animalState = AnimalState::Producing;
    StopAllCoroutines();
    engine::TweenManager::KillTweensOf(*gameObject);
    feedAni->SetActive(true);
    hungryTip->SetActive(false);
    collectTip->SetActive(false);
    hungrySlider->SetActive(false);
    animalSG->SetAnimation(0, ClipsOf(animalType).eat, true);
    StartCoroutine(FeedSequence(ClipsOf(animalType).eatTime));
}

engine::Task AnimalBase::FeedSequence(float eatTime) {
    co_await engine::Wait(eatTime);
    ShowAnimalAni();
}

void AnimalBase::ButtonAnimal() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    PanelAnimal::animalType = animalType;
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelAnimal);
}

// A result of 0 means nothing was collected, and the running pass goes on untouched. Otherwise the
// store has already changed, and the rest is only show.
void AnimalBase::ButtonCollectGold() {
    const int sliver = Data().dataFarm.CollectAnimal(animalType, animalIndex, Data().dataGold);
    if (sliver == 0) return;
    StopAllCoroutines();
    StartCoroutine(CollectGoldAni(sliver));
}

engine::Task AnimalBase::CollectGoldAni(int sliver) {
    ManagerAudio::Instance()->PlaySound(SoundName::GoldCollcet);
    hungryTip->SetActive(false);
    collectTip->SetActive(false);
    hungrySlider->SetActive(false);
    ReadAnimalState();

    engine::GameObject* effect = UiBuild::Element(gameObject, "CollectSliver", {0.f, 60.f}, {220.f, 70.f});
    auto* group = effect->AddComponent<engine::CanvasGroup>();
    UiBuild::Image(effect, "Icon", "IconSliver", {-60.f, 0.f}, {60.f, 60.f})->raycastTarget = false;
    engine::Text* amount = UiBuild::Text(effect, "Text", "+" + std::to_string(sliver), 40, {30.f, 0.f}, {140.f, 60.f},
                                         UiBuild::kTextLight);
    amount->bold = true;
    amount->raycastTarget = false;
    engine::Tweens::MoveLocalY(*effect, 160.f, 1.f);
    // Full for half a second, then faded over the next half, so the label is invisible by the time
    // it is destroyed at 1 second.
    engine::UITweens::Fade(*group, 0.f, 0.5f).SetDelay(0.5f);
    // Gone on time even when a meal cuts this sequence short.
    engine::GameObject::Destroy(effect, 1.f);
    co_await engine::Wait(1.0);
    ShowAnimalAni();
}

void AnimalBase::Update() {
    if (animalState == AnimalState::Producing && hungrySlider->ActiveSelf()) {
        // Both sides are made float before dividing, so half the interval fills the bar to 0.5.
        hungrySliderImage->fillAmount = static_cast<float>(Data().dataFarm.GetAnimalTimer(animalType, animalIndex)) /
                                        static_cast<float>(DataFarm::producingInterval);
    }
}

namespace {
// The kind's clips over its picture "Body": a wobble while hungry, a hop when ready, a bob as it
// walks and a dip of the head as it eats.
void AddClips(engine::SkeletonAnimation& skeleton, const AnimalBase::Clips& clips) {
    using engine::AnimationClip;
    // Keys are fractions of the clip's length, so one shape serves every kind. First and last keys
    // match, which lets the loop run without a jump.
    const float h = clips.hungryTime;
    AnimationClip hungry(clips.hungry, h);
    hungry.Rotation("Body", {{0.f, 0.f}, {h * 0.25f, 6.f}, {h * 0.5f, 0.f}, {h * 0.75f, -6.f}, {h, 0.f}});
    hungry.Scale("Body", {{0.f, {1.f, 1.f, 1.f}}, {h * 0.5f, {1.04f, 0.96f, 1.f}}, {h, {1.f, 1.f, 1.f}}});
    skeleton.AddClip(hungry);

    const float c = clips.collectTime;
    AnimationClip happy(clips.collect, c);
    // Two hops, the second about half as high, with a squash at the first landing, then a rest on
    // the ground until the clip repeats.
    happy.Position("Body", {{0.f, {0.f, 0.f, 0.f}},
                            {c * 0.2f, {0.f, 34.f, 0.f}},
                            {c * 0.4f, {0.f, 0.f, 0.f}},
                            {c * 0.55f, {0.f, 18.f, 0.f}},
                            {c * 0.7f, {0.f, 0.f, 0.f}},
                            {c, {0.f, 0.f, 0.f}}});
    happy.Scale("Body", {{0.f, {1.f, 1.f, 1.f}}, {c * 0.4f, {1.08f, 0.92f, 1.f}}, {c * 0.5f, {1.f, 1.f, 1.f}}});
    skeleton.AddClip(happy);

    const float w = AnimalBase::kWalkClipTime;
    AnimationClip walk(clips.walk, w);
    walk.Position("Body", {{0.f, {0.f, 0.f, 0.f}}, {w * 0.5f, {0.f, 8.f, 0.f}}, {w, {0.f, 0.f, 0.f}}});
    walk.Rotation("Body", {{0.f, -3.f}, {w * 0.5f, 3.f}, {w, -3.f}});
    skeleton.AddClip(walk);

    const float e = clips.eatTime;
    AnimationClip eat(clips.eat, e);
    std::vector<std::pair<float, float>> nods;
    // Seven keys make three dips, with odd ones low at 12 and even ones at 4. An eating time of 3
    // seconds puts a key every 0.5 seconds and the dips at 0.5, 1.5 and 2.5.
    for (int nod = 0; nod <= 6; ++nod) nods.push_back({e * nod / 6.f, nod % 2 == 1 ? 12.f : 4.f});
    eat.Rotation("Body", nods);
    skeleton.AddClip(eat);
}

engine::GameObject* Tip(engine::GameObject* parent, const std::string& name, const std::string& icon) {
    engine::Image* bubble = UiBuild::Image(parent, name, "FarmTip", {0.f, 120.f}, {84.f, 84.f});
    UiBuild::Image(bubble->gameObject, "Icon", icon, {0.f, 6.f}, {58.f, 58.f})->raycastTarget = false;
    return bubble->gameObject;
}

// Three levels keep the movements apart: the root walks, "Picture" is mirrored and "Body" plays
// the clips. The name "Body" must match the one in AddClips.
void BuildAnimal(engine::GameObject& root, AnimalType type) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(kAnimalSize);
    auto* animal = root.AddComponent<AnimalBase>();
    animal->animalType = type;
    const std::string name(EnumName(type));

    engine::GameObject* picture = UiBuild::Element(&root, "Picture", {0.f, 0.f}, kAnimalSize);
    UiBuild::Button(picture, "Body", name, {0.f, 0.f}, kAnimalSize, [animal] { animal->ButtonAnimal(); });
    animal->animalSG = picture->AddComponent<engine::SkeletonAnimation>();
    AddClips(*animal->animalSG, AnimalBase::ClipsOf(type));

    // Drops the first six characters of the kind's name, so "Animal01Chicken" would give
    // "Food01Chicken". A name shorter than that would make substr throw.
    animal->hungryTip = Tip(&root, "HungryTip", "Food" + name.substr(6));
    animal->collectTip = Tip(&root, "CollectTip", "IconSliver");
    // The bubble has its own button: a tap on it collects, while a tap on the body opens the
    // animal panel.
    animal->collectTip->AddComponent<engine::Button>()->onClick.Subscribe([animal] { animal->ButtonCollectGold(); });

    engine::Image* bar = UiBuild::Image(&root, "HungrySlider", "BarBack", {0.f, 96.f}, {130.f, 26.f});
    bar->raycastTarget = false;
    animal->hungrySlider = bar->gameObject;
    engine::Image* fill = UiBuild::Image(bar->gameObject, "Fill", "BarFill", {0.f, 0.f}, {130.f, 26.f});
    // Update sets only the fill amount, which needs this fill mode to show as a growing or
    // shrinking bar.
    fill->fill = engine::Image::Fill::Horizontal;
    fill->raycastTarget = false;
    animal->hungrySliderImage = fill;

    engine::Image* food = UiBuild::Image(&root, "FeedAni", "Food" + name.substr(6), {-70.f, -50.f}, {80.f, 80.f});
    food->raycastTarget = false;
    animal->feedAni = food->gameObject;
}

}  // namespace

void AnimalBase::RegisterTemplates() {
    // The kind is copied into each builder, which may run long after the loop has ended.
    for (const auto& [type, name] : EnumTable<AnimalType>::entries)
        engine::Resources::RegisterTemplate("Prefab/Animal/" + std::string(name),
                                            [kind = type](engine::GameObject& root) { BuildAnimal(root, kind); });
}
