/*
 * Takes a coloured piece from set-up to clearing. Init settles its colour and plain picture,
 * ShowBombType swaps the picture for a preview, and Match or Bomb ends its turn on the board. Both
 * mark it busy, tell its cell, report to the goals and leave the rest to ShrinkAway, which
 * recycles the piece once its tween completes. Objects come from a pool, so Init puts back the
 * plain picture and turns off the glow.
 */
#include "game/board/ItemNormal.h"

#include "engine/anim/Tweens.h"
#include "engine/core/BoxCollider.h"
#include "engine/services/Resources.h"
#include "game/board/PooledEffect.h"
#include "game/board/SlotBase.h"
#include "game/board/LevelBoard.h"
#include "game/frame/ManagerComfort.h"
#include "game/types/SortingLayer.h"

namespace {
constexpr int kBlastScore = 60;
constexpr float kShrinkTime = 0.2f;
// Longer than the 0.2 s shrink, so the neighbours are hit while the board still waits for this
// piece.
constexpr float kBusyTime = 0.25f;
constexpr float kEffectDelay = 0.1f;
constexpr float kEffectLifetime = 1.f;
constexpr float kHintScale = 1.1f;
constexpr float kHintLegTime = 0.25f;
constexpr int kHintLegs = 4;

// Looked up through ColourIndex, so the order must follow the colours: colour 3 takes entry 2,
// DesItem3.
constexpr std::array<EffectType, ColourCount> kDesEffects{EffectType::DesItem1, EffectType::DesItem2,
                                                          EffectType::DesItem3, EffectType::DesItem4,
                                                          EffectType::DesItem5, EffectType::DesItem6};
}  // namespace

void ItemNormal::Init(int x, int y, int value) {
    if (value == 0) value = Board().matchMap->RandomNormalItemColor();
    ItemBase::Init(x, y, value);
    CanFall = true;
    CanMatch = true;
    ShowPicture(itemSprite[ColourIndex(Value)]);
    // Set after the base Init: on an object's first use LeavePlace must still see ItemNull and
    // skip the grid.
    ItemType = ItemType::ItemNormal;
    tipLight->SetActive(false);
}

void ItemNormal::Match(bool isShowEffect) {
    // A piece already being cleared, or just put in by Replace, ignores the hit, so it is not
    // counted or recycled twice.
    if (IsBusy) return;
    IsBusy = true;
    Slot()->OnItemMatch();
    ShrinkAway(true);
    if (isShowEffect) Board().StartCoroutine(ShowDesEffect());
    CountTowardsGoals();
}

void ItemNormal::Bomb(bool isShowEffect) {
    if (IsBusy) return;
    IsBusy = true;
    Board().ChangeScoreValue(kBlastScore);
    Slot()->OnItemMatch();
    CountTowardsGoals();
    ShrinkAway(false);
    if (isShowEffect) Board().StartCoroutine(ShowDesEffect());
}

void ItemNormal::CountTowardsGoals() {
    Board().ChangeTargetCount(ItemType, Value, transform().GetPosition());
}

void ItemNormal::ShrinkAway(bool hitNeighbours) {
    engine::Tweens::Scale(*gameObject, glm::vec3(0.f), kShrinkTime).OnComplete([this, hitNeighbours] {
        Recycle();
        // Still needs the cleared piece's X, Y and Value, so nothing may run Init on the object
        // between Recycle and this call.
        if (hitNeighbours) TriggerNear();
    });
    EndTriggerAfter(kBusyTime);
}

const ItemNormal::Pictures& ItemNormal::PicturesOf(int kind) const {
    switch (kind) {
        case ToInt(BombType::BombLine): return bomb1Sprite;
        case ToInt(BombType::BombRow): return bomb2Sprite;
        case ToInt(BombType::BombCircle): return bomb3Sprite;
        case ToInt(BombType::BombColor): return bomb4Sprite;
        default: return itemSprite;
    }
}

void ItemNormal::ShowBombType(int value) {
    bombType = value;
    if (value < 0 || value > ToInt(BombType::BombColor)) return;
    // Value must be a colour here. With Value 3, kind 2 shows "ItemNormal3Row" and kind 0 brings
    // back "ItemNormal3".
    ShowPicture(PicturesOf(value)[ColourIndex(Value)]);
}

void ItemNormal::ShowPicture(const std::string& name) {
    shownPicture_ = name;
    picture->sprite = ManagerComfort::Instance()->PiecePicture(name);
}

void ItemNormal::RefreshSymbol() {
    // The name is empty until the first Init, since BuildTemplate sets the sprite directly.
    if (!shownPicture_.empty()) ShowPicture(shownPicture_);
}

void ItemNormal::ShowTipLight(bool showLight) { tipLight->SetActive(showLight); }

void ItemNormal::ShowMoveTip() {
    ShowTipLight(true);
    // An even number of legs brings the scale back to where it began; an odd one would leave the
    // piece swollen.
    engine::Tweens::Scale(*gameObject, glm::vec3(kHintScale), kHintLegTime)
        .SetLoops(kHintLegs, engine::LoopType::Yoyo)
        .OnComplete([this] { ShowTipLight(false); });
}

engine::Task ItemNormal::ShowDesEffect() {
    // Read now: by the time the effect shows, the piece may be on its way back to the pool.
    const glm::vec3 position = transform().GetPosition();
    const int colour = Value;
    co_await engine::Wait(kEffectDelay);
    ShowPooledEffect(IsColour(colour) ? kDesEffects[ColourIndex(colour)] : EffectType::DesItem1, position,
                     kEffectLifetime);
}

namespace {
ItemNormal::Pictures PicturesNamed(const std::string& suffix) {
    ItemNormal::Pictures pictures;
    for (int colour = 1; colour <= ColourCount; ++colour) {
        pictures[ColourIndex(colour)] = "ItemNormal" + std::to_string(colour) + suffix;
    }
    return pictures;
}

}  // namespace

void ItemNormal::BuildTemplate(engine::GameObject& root) {
    auto* item = root.AddComponent<ItemNormal>();
    item->itemSprite = PicturesNamed("");
    item->bomb1Sprite = PicturesNamed("Line");
    item->bomb2Sprite = PicturesNamed("Row");
    item->bomb3Sprite = PicturesNamed("Circle");
    item->bomb4Sprite = PicturesNamed("Color");

    item->picture = root.AddComponent<engine::SpriteRenderer>();
    item->picture->sprite = item->itemSprite[0];
    item->picture->size = glm::vec2(ItemBase::kPieceSize);
    item->picture->sortingLayer = ToInt(SortingLayer::Item);
    root.AddComponent<engine::BoxCollider>()->size = glm::vec2(ItemBase::kTouchSize);

    item->tipLight = engine::GameObject::Create("TipLight", &root);
    auto* glow = item->tipLight->AddComponent<engine::SpriteRenderer>();
    glow->sprite = "Glow";
    glow->size = glm::vec2(1.15f);
    glow->sortingLayer = ToInt(SortingLayer::Item);
    // Draws the glow behind the picture, which shares its layer; being larger, it shows as a rim.
    glow->sortingOrder = -1;
    item->tipLight->SetActive(false);
}
