/*
 * Gives a piece its hit guard, its ways off the board and its goal and effect calls. A hit starts
 * in BeginHit, which sets IsBusy; an accepted hit then calls BusyFor, while RefuseHit clears the
 * flag at once. EmptyCell sets removed, which keeps the guard closed even when IsBusy is false
 * again, and FadeOutRemoval and ShrinkRemoval recycle the piece when their tween completes.
 */
#include "game/pieces/ItemObstacle.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "game/board/PooledEffect.h"
#include "game/board/SlotBase.h"
#include "game/board/LevelBoard.h"

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseLegTime = 0.1f;
constexpr float kRemovalTime = 0.2f;
}  // namespace

void ItemObstacle::Init(int x, int y, int value) {
    ItemBase::Init(x, y, value);
    // A piece reused from the pool still has this set from its last removal, and BeginHit would
    // refuse every hit.
    removed = false;
    CanMatch = false;
}

const std::string& ItemObstacle::PictureOf(const std::vector<std::string>& sprites, int index) {
    // Static, so the reference returned for an empty list stays valid after the call.
    static const std::string none;
    if (sprites.empty()) return none;
    // With four sprites, index -1 gives entry 0 and index 7 gives entry 3.
    return sprites[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sprites.size()) - 1))];
}

std::vector<std::string> ItemObstacle::Numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    // Both ends count: 1 to 4 gives four names, and a last below first gives none.
    for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

int ItemObstacle::RandomLevelColour() const { return Board().matchMap->RandomNormalItemColor(); }

bool ItemObstacle::BeginHit() {
    if (IsBusy || removed) return false;
    IsBusy = true;
    return true;
}

void ItemObstacle::RefuseHit() { IsBusy = false; }

void ItemObstacle::BusyFor(float seconds) { EndTriggerAfter(seconds); }

void ItemObstacle::EmptyCell() {
    removed = true;
    Slot()->OnItemMatch();
}

void ItemObstacle::Pulse(std::function<void()> done) { Pulse(*gameObject, std::move(done)); }

void ItemObstacle::Pulse(engine::GameObject& object, std::function<void()> done) {
    // Two yoyo loops of 0.1 s are one swell and one return; an odd count would end at the larger
    // size.
    engine::Tween& pulse =
        engine::Tweens::Scale(object, glm::vec3(kPulseScale), kPulseLegTime).SetLoops(2, engine::LoopType::Yoyo);
    if (done) pulse.OnComplete(std::move(done));
}

void ItemObstacle::FadeOutRemoval() {
    FadeOut(*gameObject, [this] { Recycle(); });
}

void ItemObstacle::FadeOut(engine::GameObject& object, std::function<void()> done) {
    std::vector<engine::SpriteRenderer*> shown = object.GetComponentsInChildren<engine::SpriteRenderer>(true);
    // Made on the piece's object, so that a piece recycled before the fade ends loses its fade too.
    engine::Tweens::Float(*gameObject, 1.f, 0.f, kRemovalTime, [shown](float a) {
        for (engine::SpriteRenderer* sprite : shown) sprite->color.a = a;
    }).OnComplete(std::move(done));
}

void ItemObstacle::ShrinkRemoval() {
    engine::Tweens::Scale(*gameObject, glm::vec3(0.f), kRemovalTime).OnComplete([this] { Recycle(); });
}

void ItemObstacle::InstantRemoval() { Recycle(); }

void ItemObstacle::ReportToGoals(::ItemType itemType, int value) {
    ReportToGoals(itemType, value, transform().GetPosition());
}

void ItemObstacle::ReportToGoals(::ItemType itemType, int value, glm::vec3 from) {
    Board().ChangeTargetCount(itemType, value, from);
}

void ItemObstacle::ShowEffect(EffectType kind, float lifetime) {
    ShowPooledEffect(kind, transform().GetPosition(), lifetime);
}

void ItemObstacle::ShowPicture(const std::vector<std::string>& sprites, int index) {
    picture->sprite = PictureOf(sprites, index);
}
