/*
 * Sets bombs up, sets them off and clears them, alone or with the combined blast that
 * bombEffectType names. Bomb enters the piece in the board's bombList and starts one blast
 * coroutine, which strikes cells; a bomb struck that way starts a blast of its own, and the shared
 * list keeps a piece from being struck twice. A blast holds IsBusy until its strikes are out and
 * gives the piece up through Recycle. The blasts that pick out one colour differ: their bolts run
 * as separate coroutines that fill colorTriggerBombList, and the marked pieces go off together
 * once the bolts have landed.
 */
#include "game/bombs/ItemBomb.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Resources.h"
#include "game/board/PooledEffect.h"
#include "game/board/SlotBase.h"
#include "game/bombs/BombTriggerFire.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPool.h"
#include "game/board/LevelBoard.h"
#include "game/types/SortingLayer.h"

namespace {
// Squash plays this twice, out and back, so its 0.3 s fill kLeadTime exactly; change one alone and
// the blast no longer follows straight on the squash.
constexpr float kSquashTime = 0.15f;
constexpr float kLeadTime = 0.3f;
constexpr float kFadeDelay = 0.25f;
constexpr float kFadeTime = 0.25f;
constexpr float kMatchFadeTime = 0.2f;
constexpr float kMatchBusyTime = 0.25f;
constexpr float kStepTime = 0.075f;
constexpr float kCircleStrikeDelay = 0.1f;
constexpr float kCrossEffectTime = 0.5f;
constexpr float kBlastEffectTime = 1.f;
constexpr float kBigBlockEffectTime = 0.5f;
constexpr float kHitEffectTime = 0.5f;
constexpr float kColorGatherTime = 0.1f;
constexpr float kBoltTravelTime = 0.3f;
constexpr float kConvertTime = 0.25f;
constexpr float kTwoColourTime = 2.f;
// A bolt's particles fly at 5 units a second, so 0.2 s per unit of distance reaches the piece.
constexpr float kBoltLifetimePerUnit = 0.2f;
constexpr float kLineTipScale = 0.8f;

constexpr std::array<EffectType, ColourCount> kDiscoBursts{EffectType::DesDisco1, EffectType::DesDisco2,
                                                           EffectType::DesDisco3, EffectType::DesDisco4,
                                                           EffectType::DesDisco5, EffectType::DesDisco6};

ObjectPool<EffectType>& EffectPool() { return *ManagerPool::Instance()->poolEffect; }
void PlaySound(SoundName sound) { ManagerAudio::Instance()->PlaySound(sound); }

void ShowTurnedEffect(EffectType kind, glm::vec3 position, float angle, float lifetime) {
    if (engine::GameObject* effect = ShowPooledEffect(kind, position, lifetime))
        effect->transform.localEulerAngles = {0.f, 0.f, angle};
}

// Rests on the order of the enum: the colour mixes must stay at its end, from BombColor_Line on.
bool IsColorKind(BombEffectType kind) {
    return kind == BombEffectType::BombColor || kind >= BombEffectType::BombColor_Line;
}
}  // namespace

// The value packs kind and colour. The base gets only the colour, so from then on Value is the
// colour, and the picture is looked up after that call because it depends on Value. A value that
// leaves the colour open draws a random one first.
void ItemBomb::Init(int x, int y, int value) {
    isShowBombTip = false;
    bombType = BombTypeOfValue(value);
    int colour = ColourOfValue(value);
    if (colour == AnyColour) colour = Board().matchMap->RandomNormalItemColor();
    ItemBase::Init(x, y, colour);
    CanFall = true;
    CanMatch = true;
    if (const Pictures* pictures = PicturesOf(bombType)) bombSpriteRenderer->sprite = (*pictures)[ColourIndex(Value)];
    bombRope->SetActive(bombType == ToInt(BombType::BombCircle));
    ItemType = ItemType::ItemBomb;
    bombEffectType = static_cast<BombEffectType>(bombType);
}

void ItemBomb::Bomb(bool) {
    // Marking comes before the blast starts: Strike skips listed pieces, so neither this bomb's
    // own blast nor one coming back from a neighbour sets it off again.
    Board().AddInBombList(this);
    if (!EnumFromInt<BombEffectType>(ToInt(bombEffectType))) return;
    // A bomb made a moment ago may still wait for the end of its busy time; from now on its blast
    // says when it is done, or the board would read as settled during the blast's lead time.
    CancelInvoke();
    // The colour blasts handle their picture themselves: ColorBlast hides it at once, while
    // BombColorColor leaves it showing through its 2 s wait.
    if (!IsColorKind(bombEffectType)) FadePicture(kFadeDelay, kFadeTime);
    engine::Task blast;
    switch (bombEffectType) {
        case BombEffectType::BombLine: blast = BombLine(); break;
        case BombEffectType::BombRow: blast = BombRow(); break;
        case BombEffectType::BombCircle: blast = BombCircle(); break;
        case BombEffectType::BombColor: blast = BombColor(); break;
        case BombEffectType::BombLine_Row: blast = BombLineRow(); break;
        case BombEffectType::BombCircle_Line: blast = BombCircleLine(); break;
        case BombEffectType::BombCircle_Circle: blast = BombCircleCircle(); break;
        case BombEffectType::BombColor_Line: blast = BombColorLine(); break;
        case BombEffectType::BombColor_Row: blast = BombColorRow(); break;
        case BombEffectType::BombColor_Circle: blast = BombColorCircle(); break;
        case BombEffectType::BombColor_Color: blast = BombColorColor(); break;
    }
    // The board runs the task, not this bomb, which is recycled inside it: in the line and circle
    // blasts the step after Recycle still has to clear IsBusy.
    Board().StartCoroutine(std::move(blast));
}

// Clears the bomb without a blast. The busy check ignores a second match, or one during a blast.
// The 0.25 s of busy time outlast the 0.2 s fade, so the piece is recycled before the busy time
// ends.
void ItemBomb::Match(bool) {
    if (IsBusy) return;
    IsBusy = true;
    Slot()->OnItemMatch();
    FadePicture(0.f, kMatchFadeTime).OnComplete([this] { Recycle(); });
    EndTriggerAfter(kMatchBusyTime);
}

void ItemBomb::Trigger(int, bool) {}

// The highlight belongs to the effect pool but hangs under this piece, so it has to be given back
// separately; ShowBombTip does nothing when none is shown.
void ItemBomb::Recycle() {
    ItemBase::Recycle();
    ShowBombTip(false);
}

void ItemBomb::ShowTip(bool isTip) {
    ItemBase::ShowTip(isTip);
    // The base moves the sprites; the highlight and the fuse may carry other drawings too.
    const int layer = ToInt(isTip ? SortingLayer::Tip : SortingLayer::Item);
    const auto lift = [layer](const engine::GameObject& object) {
        for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true))
            renderer->sortingLayer = layer;
    };
    if (isShowBombTip) lift(*tipEfect);
    lift(*bombRope);
}

void ItemBomb::ShowBombTip(bool isShow) {
    if (isShow == isShowBombTip) return;
    if (!isShow) {
        isShowBombTip = false;
        EffectPool().RecycleObject(EffectType::BombTip, tipEfect);
        tipEfect = nullptr;
        return;
    }
    engine::GameObject* tip = EffectPool().GetObject(EffectType::BombTip);
    // With no object from the pool the flag stays false, so a later call can try again and a hide
    // has nothing to return.
    if (!tip) return;
    isShowBombTip = true;
    tipEfect = tip;
    tip->SetParent(gameObject, false);
    tip->transform.localPosition = glm::vec3(0.f);
    const bool lying = bombType == ToInt(BombType::BombLine) || bombType == ToInt(BombType::BombRow);
    const float k = lying ? kLineTipScale : 1.f;
    // Root and child both get this scale, and the two multiply: with a board scale of 1, a line
    // bomb's 0.8 comes to 0.64 on the glow, against 1 for a circle bomb.
    const glm::vec3 scale(Board().matchMap->scale * k);
    tip->transform.localScale = scale;
    if (tip->ChildCount() > 0) tip->Child(0)->transform.localScale = scale;
    tip->SetActive(true);
}

engine::Task ItemBomb::BombLine() { co_await LineBlast(true); }

engine::Task ItemBomb::BombRow() { co_await LineBlast(false); }

// Shared by both directions. x counts rows and y columns, so a blast along the row varies y. The
// BombCross effect is built along its y axis and needs the 90 degree turn to lie along that row.
engine::Task ItemBomb::LineBlast(bool alongRow) {
    IsBusy = true;
    Squash(alongRow ? glm::vec3(0.8f, 1.2f, 1.f) : glm::vec3(1.2f, 0.8f, 1.f));
    co_await engine::Wait(kLeadTime);
    PlaySound(SoundName::BombCross);
    ShowTurnedEffect(EffectType::BombCross, Position(), alongRow ? 90.f : 0.f, kCrossEffectTime);
    HidePicture();
    Slot()->OnItemMatch();
    Lanes lanes;
    if (alongRow) lanes = {{{{X, Y, 0, -1}, {X, Y, 0, 1}}}, 2};
    else lanes = {{{{X, Y, -1, 0}, {X, Y, 1, 0}}}, 2};
    // Starts at 1 because step 0 is the bomb's own cell. With nine columns the last step is 8,
    // enough to cross from one end to the other.
    co_await StrikeLanes(lanes, 1, alongRow ? Board().itemList.Columns() : Board().itemList.Rows());
    Recycle();
    IsBusy = false;
}

// Advances the lanes together, one cell every 0.075 s. A lane that has left the board strikes
// nothing while the others go on: from column 2 of nine, the left lane ends at step 2 and the
// right one at step 6. Steps 7 and 8 find no cell and add no wait.
engine::Task ItemBomb::StrikeLanes(Lanes lanes, int firstStep, int stepLimit) {
    const BoardGrid<ItemBase*>& items = Board().itemList;
    for (int n = firstStep; n < stepLimit; ++n) {
        bool onBoard = false;
        for (int i = 0; i < lanes.count; ++i) {
            const Lane& lane = lanes.lane[static_cast<std::size_t>(i)];
            const int x = lane.x + lane.dx * n;
            const int y = lane.y + lane.dy * n;
            onBoard = onBoard || items.Contains(x, y);
            Strike(x, y);
        }
        if (onBoard) co_await engine::Wait(kStepTime);
    }
}

engine::Task ItemBomb::BombCircle() {
    IsBusy = true;
    Squash(glm::vec3(0.8f, 0.8f, 1.f));
    co_await engine::Wait(kLeadTime);
    PlaySound(SoundName::BombCircle);
    ShowTurnedEffect(EffectType::BombCircle, Position(), 0.f, kBlastEffectTime);
    Slot()->OnItemMatch();
    co_await engine::Wait(kCircleStrikeDelay);
    // Strike drops cells off the board and the bomb's own, which Bomb has marked; in a corner that
    // leaves three of the nine.
    for (int i = X - 1; i <= X + 1; ++i)
        for (int j = Y - 1; j <= Y + 1; ++j) Strike(i, j);
    Recycle();
    IsBusy = false;
}

engine::Task ItemBomb::BombColor() { co_await ColorBlast(ColorBlastKind::Clear); }

engine::Task ItemBomb::BombLineRow() {
    PlaySound(SoundName::BombCross);
    ShowTurnedEffect(EffectType::BombCross, Position(), 0.f, kCrossEffectTime);
    ShowTurnedEffect(EffectType::BombCross, Position(), 90.f, kCrossEffectTime);
    IsBusy = true;
    Slot()->OnItemMatch();
    const Lanes lanes{{{{X, Y, -1, 0}, {X, Y, 1, 0}, {X, Y, 0, -1}, {X, Y, 0, 1}}}, 4};
    const BoardGrid<ItemBase*>& items = Board().itemList;
    co_await StrikeLanes(lanes, 1, std::max(items.Rows(), items.Columns()));
    Recycle();
    IsBusy = false;
}

engine::Task ItemBomb::BombCircleLine() {
    const BoardGrid<ItemBase*>& items = Board().itemList;
    PlaySound(SoundName::BombCross);
    PlaySound(SoundName::BombCircle);
    ShowTurnedEffect(EffectType::BombCircleMixLine, Position(), 0.f, kBlastEffectTime);
    // Three streaks each way, one per column and row of the centre block that lies on the board.
    Lanes lanes;
    // Two lanes for each column here and two for each row below: twelve in the middle of the
    // board, eight when the bomb stands in a corner.
    for (int j = Y - 1; j <= Y + 1; ++j) {
        if (j < 0 || j >= items.Columns()) continue;
        ShowTurnedEffect(EffectType::BombCross, CellPosition(X, j), 0.f, kCrossEffectTime);
        lanes.lane[static_cast<std::size_t>(lanes.count++)] = {X, j, -1, 0};
        lanes.lane[static_cast<std::size_t>(lanes.count++)] = {X, j, 1, 0};
    }
    for (int i = X - 1; i <= X + 1; ++i) {
        if (i < 0 || i >= items.Rows()) continue;
        ShowTurnedEffect(EffectType::BombCross, CellPosition(i, Y), 90.f, kCrossEffectTime);
        lanes.lane[static_cast<std::size_t>(lanes.count++)] = {i, Y, 0, -1};
        lanes.lane[static_cast<std::size_t>(lanes.count++)] = {i, Y, 0, 1};
    }
    IsBusy = true;
    Slot()->OnItemMatch();
    co_await engine::Wait(kCircleStrikeDelay);
    for (int i = X - 1; i <= X + 1; ++i)
        for (int j = Y - 1; j <= Y + 1; ++j) Strike(i, j);
    // Step 2 is the first cell outside the block, as the 3 x 3 strikes above have covered steps 0
    // and 1 of each lane.
    co_await StrikeLanes(lanes, 2, std::max(items.Rows(), items.Columns()));
    Recycle();
    IsBusy = false;
}

engine::Task ItemBomb::BombCircleCircle() {
    PlaySound(SoundName::BombCircle);
    if (engine::GameObject* effect = ShowPooledEffect(EffectType::BombCircleCircle, Position(), kBigBlockEffectTime)) {
        effect->transform.localScale = glm::vec3(1.f);
        effect->transform.localEulerAngles = glm::vec3(0.f);
    }
    IsBusy = true;
    Slot()->OnItemMatch();
    co_await engine::Wait(kCircleStrikeDelay);
    for (int i = X - 3; i <= X + 3; ++i)
        for (int j = Y - 3; j <= Y + 3; ++j) Strike(i, j);
    Recycle();
    IsBusy = false;
}

engine::Task ItemBomb::BombColorLine() { co_await ColorBlast(ColorBlastKind::LineOrRow); }

engine::Task ItemBomb::BombColorRow() { co_await ColorBlast(ColorBlastKind::LineOrRow); }

engine::Task ItemBomb::BombColorCircle() { co_await ColorBlast(ColorBlastKind::Circle); }

// Sends a bolt to each unstruck plain piece of this bomb's colour, row by row, then sets the
// marked ones off together. The scan reads the board as it goes, so a piece that another blast
// takes meanwhile is passed over.
engine::Task ItemBomb::ColorBlast(ColorBlastKind kind) {
    const ColorEffects effects = OpenColorBlast(true);
    co_await engine::Wait(kColorGatherTime);
    colorBombLineList.clear();
    colorTriggerBombList.clear();
    const BoardGrid<ItemBase*>& items = Board().itemList;
    for (int x = 0; x < items.Rows(); ++x) {
        for (int y = 0; y < items.Columns(); ++y) {
            ItemBase* piece = items(x, y);
            if (piece->ItemType != ItemType::ItemNormal || piece->Value != Value || IsStruck(piece)) continue;
            switch (kind) {
                case ColorBlastKind::Clear: Board().StartCoroutine(ThunderEffect(piece, 0, false)); break;
                // Line bombs in even rows, row bombs in odd ones.
                case ColorBlastKind::LineOrRow:
                    Board().StartCoroutine(
                        ThunderEffect(piece, BombValue(x % 2 == 0 ? BombType::BombLine : BombType::BombRow), false));
                    break;
                case ColorBlastKind::Circle:
                    Board().StartCoroutine(ThunderEffect(piece, BombValue(BombType::BombCircle), false));
                    break;
            }
            co_await engine::Wait(kind == ColorBlastKind::Circle ? 0.1 : 0.05);
        }
    }
    // Long enough for the last bolt to finish: 0.3 s of flight, plus 0.25 s when the piece becomes
    // a bomb, 0.55 s in all. If it were shorter, a late bolt would add its piece after the loop
    // below and this blast would not clear it.
    co_await engine::Wait(kind == ColorBlastKind::Clear ? 0.5 : 0.75);
    CloseColorBlast(effects);
    for (std::size_t i = 0; i < colorTriggerBombList.size(); ++i) {
        // These pieces are in bombList already, so they are called directly; Strike would pass
        // over them.
        if (kind == ColorBlastKind::Clear) colorTriggerBombList[i]->Match(true);
        else colorTriggerBombList[i]->Bomb(true);
    }
    for (engine::GameObject* bolt : colorBombLineList) EffectPool().RecycleObject(EffectType::BombColorLine, bolt);
    ShowPooledEffect(EffectType::BombColorExplosion, Position(), kBlastEffectTime);
    DesDisco();
    // The picture is already at alpha 0 here, so the fade shows nothing and serves as a 0.5 s
    // delay before Recycle.
    FadePicture(kFadeDelay, kFadeTime).OnComplete([this] { Recycle(); });
    IsBusy = false;
}

engine::Task ItemBomb::BombColorColor() {
    const ColorEffects effects = OpenColorBlast(false);
    co_await engine::Wait(kTwoColourTime);
    CloseColorBlast(effects);
    const BoardGrid<ItemBase*>& items = Board().itemList;
    for (int x = 0; x < items.Rows(); ++x) {
        for (int y = 0; y < items.Columns(); ++y) {
            ItemBase* piece = items(x, y);
            if (IsStruck(piece)) continue;
            piece->Bomb(true);
            Board().AddInBombList(piece);
        }
    }
    ShowPooledEffect(EffectType::BombColorExplosion, Position(), kBlastEffectTime);
    DesDisco();
    Recycle();
    IsBusy = false;
}

// Both effects come straight from the pool instead of through ShowPooledEffect, as they last as
// long as the gathering does. Whoever opens them must pass the result to CloseColorBlast, or they
// stay out of the pool. Either may be null when the pool gives none.
ItemBomb::ColorEffects ItemBomb::OpenColorBlast(bool hidePicture) {
    IsBusy = true;
    Slot()->OnItemMatch();
    if (hidePicture) HidePicture();
    ColorEffects effects;
    effects.disco = EffectPool().GetObject(EffectType::BombColorEffect);
    if (effects.disco) {
        effects.disco->transform.SetPosition(Position());
        effects.disco->transform.localScale = glm::vec3(2.f * Board().matchMap->scale);
        const std::string animation =
            Value >= 2 && Value <= ColourCount ? "animation" + std::to_string(Value) : "animation";
        if (auto* skeleton = effects.disco->GetComponent<engine::SkeletonAnimation>())
            skeleton->SetAnimation(0, animation, true);
        effects.disco->SetActive(true);
    }
    effects.light = EffectPool().GetObject(EffectType::BombColorLight);
    if (effects.light) {
        effects.light->transform.SetPosition(Position());
        effects.light->SetActive(true);
    }
    return effects;
}

void ItemBomb::CloseColorBlast(const ColorEffects& effects) {
    EffectPool().RecycleObject(EffectType::BombColorEffect, effects.disco);
    EffectPool().RecycleObject(EffectType::BombColorLight, effects.light);
}

// One bolt, from launch to mark. The value of a line, row or circle bomb turns the piece into that
// bomb first; with another value it stays as it is. `isBomb` sets the piece off on landing instead
// of leaving it to ColorBlast.
engine::Task ItemBomb::ThunderEffect(ItemBase* item, int bombValue, bool isBomb) {
    // The target's cell, read now: by the end of the bolt another piece may stand there.
    const int x = item->X;
    const int y = item->Y;
    const glm::vec3 target = item->transform().GetPosition();
    if (engine::GameObject* bolt = EffectPool().GetObject(EffectType::BombColorLine)) {
        const glm::vec3 from = Position();
        bolt->transform.SetPosition(from);
        const glm::vec3 towards = target - from;
        const float distance = glm::length(towards);
        // acos gives 0 to 180 degrees, and a target at or below the bomb's height takes the
        // negative: an offset of (-1, -1) gives 135, then -135. The clamp keeps rounding from
        // pushing the ratio past 1, where acos has no result, and a distance of zero skips the
        // division.
        float angle = distance > 0.f ? glm::degrees(std::acos(std::clamp(towards.x / distance, -1.f, 1.f))) : 0.f;
        if (target.y <= from.y) angle = -angle;
        if (auto* particles = bolt->GetComponentInChildren<engine::ParticleSystem>(true)) {
            const float lifetime = kBoltLifetimePerUnit * distance;
            particles->lifetime = {lifetime, lifetime};
        }
        // Turn and lifetime have to be set before SetActive, as EffectBolt::OnEnable reads both
        // when the bolt is shown.
        bolt->transform.localEulerAngles = {0.f, 0.f, angle};
        bolt->SetActive(true);
        colorBombLineList.push_back(bolt);
    }
    co_await engine::Wait(kBoltTravelTime);
    ShowPooledEffect(EffectType::LineHit, target, kHitEffectTime);
    PlaySound(SoundName::BombColor);
    // A piece another blast struck while the bolt flew is gone already: it is neither converted
    // nor marked, so it is not cleared twice.
    if (IsStruck(Board().itemList(x, y))) co_return;
    if (bombValue == BombValue(BombType::BombLine) || bombValue == BombValue(BombType::BombRow) ||
        bombValue == BombValue(BombType::BombCircle)) {
        Board().itemList(x, y)->Replace(ItemType::ItemBomb, bombValue, true);
        co_await engine::Wait(kConvertTime);
        // Checked again because another blast may have struck the new bomb during the 0.25 s.
        if (IsStruck(Board().itemList(x, y))) co_return;
    }
    // Read from the grid, not from `item`: Replace may have put a new piece there.
    ItemBase* piece = Board().itemList(x, y);
    if (isBomb) {
        piece->Bomb(true);
        co_return;
    }
    colorTriggerBombList.push_back(piece);
    Board().AddInBombList(piece);
}

void ItemBomb::DesDisco() {
    // A Value that is no colour has no entry in the table, so it falls back to the first burst.
    const EffectType burst = IsColour(Value) ? kDiscoBursts[ColourIndex(Value)] : EffectType::DesDisco1;
    ShowPooledEffect(burst, Position(), kBlastEffectTime);
}

void ItemBomb::Strike(int x, int y) {
    const BoardGrid<ItemBase*>& items = Board().itemList;
    if (!items.Contains(x, y)) return;
    ItemBase* item = items(x, y);
    if (IsStruck(item)) return;
    Board().AddInBombList(item);
    item->Bomb(true);
}

bool ItemBomb::IsStruck(const ItemBase* item) const {
    const std::vector<ItemBase*>& struck = Board().bombList;
    return std::find(struck.begin(), struck.end(), item) != struck.end();
}

void ItemBomb::Squash(glm::vec3 to) {
    engine::Tweens::Scale(*gameObject, to, kSquashTime).SetLoops(2, engine::LoopType::Yoyo);
}

void ItemBomb::HidePicture() {
    // Also stops a fade under way, which would otherwise bring the picture back.
    engine::Tweens::Kill(*bombSpriteRenderer);
    bombSpriteRenderer->color.a = 0.f;
}

// The tween is tied to the renderer, which is what HidePicture kills, and is returned so that
// callers can add what follows, as Match does with Recycle.
engine::Tween& ItemBomb::FadePicture(float delay, float duration) {
    engine::SpriteRenderer* picture = bombSpriteRenderer;
    return engine::Tweens::Float(
               *picture, [picture] { return picture->color.a; }, 0.f, duration,
               [picture](float a) { picture->color.a = a; })
        .SetDelay(delay);
}

glm::vec3 ItemBomb::Position() const { return transform().GetPosition(); }

// Takes the cell's place rather than the piece's, which may be moving. There is no range check:
// callers must pass a cell on the board, as BombCircleLine does by skipping the others.
glm::vec3 ItemBomb::CellPosition(int x, int y) const { return Board().slotList(x, y)->transform().GetPosition(); }

const ItemBomb::Pictures* ItemBomb::PicturesOf(int kind) const {
    switch (kind) {
        case ToInt(BombType::BombLine): return &bomb1Sprite;
        case ToInt(BombType::BombRow): return &bomb2Sprite;
        case ToInt(BombType::BombCircle): return &bomb3Sprite;
        case ToInt(BombType::BombColor): return &bomb4Sprite;
        default: return nullptr;
    }
}

namespace {
// Each name is the kind followed by the colour, counted from 1, such as "BombRow2". It is stored
// at ColourIndex, the index Init uses to look it up.
ItemBomb::Pictures PicturesNamed(const std::string& kind) {
    ItemBomb::Pictures pictures;
    for (int colour = 1; colour <= ColourCount; ++colour) pictures[ColourIndex(colour)] = kind + std::to_string(colour);
    return pictures;
}

}  // namespace

void ItemBomb::BuildTemplate(engine::GameObject& root) {
    auto* bomb = root.AddComponent<ItemBomb>();
    bomb->bomb1Sprite = PicturesNamed("BombLine");
    bomb->bomb2Sprite = PicturesNamed("BombRow");
    bomb->bomb3Sprite = PicturesNamed("BombCircle");
    bomb->bomb4Sprite = PicturesNamed("BombColor");
    bomb->bombSpriteRenderer = root.AddComponent<engine::SpriteRenderer>();
    bomb->bombSpriteRenderer->sprite = bomb->bomb1Sprite[0];
    bomb->bombSpriteRenderer->size = glm::vec2(ItemBase::kPieceSize);
    bomb->bombSpriteRenderer->sortingLayer = ToInt(SortingLayer::Item);
    root.AddComponent<engine::BoxCollider>()->size = glm::vec2(ItemBase::kTouchSize);

    // The spark lands on the tip of the fuse drawn on the circle bomb's picture.
    bomb->bombRope = engine::GameObject::Create("BombRope", &root);
    bomb->bombRope->transform.localPosition = {0.11f, 0.03f, 0.f};
    // This also shrinks the spark below it: its 0.5 units come out as 0.15.
    bomb->bombRope->transform.localScale = glm::vec3(0.3f);
    auto* burning = bomb->bombRope->AddComponent<BombTriggerFire>();
    burning->fire = engine::GameObject::Create("Fire", bomb->bombRope);
    auto* spark = burning->fire->AddComponent<engine::SpriteRenderer>();
    spark->sprite = "BombFuseSpark";
    spark->size = glm::vec2(0.5f);
    spark->sortingLayer = ToInt(SortingLayer::Item);
    spark->sortingOrder = 1;
    bomb->bombRope->SetActive(false);
}
