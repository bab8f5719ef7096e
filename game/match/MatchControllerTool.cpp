// The in-level tools: the darkening mask, aiming, and what each tool does to the board.
#include <algorithm>
#include <array>

#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "game/board/ItemBase.h"
#include "game/board/PooledEffect.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPool.h"
#include "game/match/MatchController.h"
#include "game/match/MatchTip.h"
#include "game/match/UITipText.h"
#include "game/types/EffectType.h"

namespace {
constexpr int kShuffleTool = 4;
constexpr float kToolMaskAlpha = 0.75f;
constexpr float kToolMaskFade = 0.25f;
constexpr float kToolEffectLife = 1.f;
constexpr float kStrikeStarDelay = 0.2f;
constexpr float kStrikeDelay = 0.5f;
constexpr float kSweepTime = 0.6f;
constexpr float kSweepFade = 0.2f;
constexpr float kShuffleShown = 0.5f;
constexpr float kBombFlight = 1.f;
constexpr float kBombJump = 1.f;
constexpr float kBombShrink = 0.5f;
constexpr std::array<int, 3> kLevelToolBombs{10, 30, 40};
constexpr std::array<EffectType, 3> kLevelToolEffects{EffectType::LevelTool1Effect, EffectType::LevelTool2Effect,
                                                      EffectType::LevelTool3Effect};
// Of the board's scale: the flying bomb lands the size of a piece.
constexpr float kLevelToolShrink = 0.35f;
// Past the end of the level's tutorial: a tool ends the tutorial for good.
constexpr int kTutorialEnded = 100;

// Starts from the current alpha, so a fade-out can take over from an unfinished fade-in. The
// running fade is killed first, since an old fade-out would switch the mask off at its end.
void FadeMask(engine::GameObject& mask, float to) {
    auto* sprite = mask.GetComponent<engine::SpriteRenderer>();
    engine::Tweens::Kill(*sprite);
    engine::Tween& fade =
        engine::Tweens::Float(*sprite, sprite->color.a, to, kToolMaskFade, [sprite](float a) { sprite->color.a = a; });
    if (to <= 0.f) fade.OnComplete([&mask] { mask.SetActive(false); });
}

// A cell a coming tutorial step lights: a bomb dropped there would spoil the lesson.
bool TaughtLater(const MatchTip* tip, glm::ivec2 cell) {
    if (!tip) return false;
    // tipIndex already names the step after the one on screen, so the search starts with the steps
    // still to come. Once UseTool has set it to kTutorialEnded, a tutorial of fewer steps has
    // nothing left to protect.
    for (int step = std::max(tip->tipIndex, 0); step < static_cast<int>(tip->tipItemPos.size()); ++step) {
        const std::vector<glm::ivec2>& lit = tip->tipItemPos[static_cast<std::size_t>(step)];
        if (std::find(lit.begin(), lit.end(), cell) != lit.end()) return true;
    }
    return false;
}

// The sweep's stripe runs from `from` to `to` and fades as it arrives.
void ShowSweep(EffectType kind, glm::vec3 from, glm::vec3 to) {
    engine::GameObject* stripe = ShowPooledEffect(kind, from, kToolEffectLife);
    if (!stripe) return;
    engine::Tweens::Move(*stripe, to, kSweepTime);
    if (auto* sprite = stripe->GetComponent<engine::SpriteRenderer>()) {
        // The pooled stripe may come back with the zero alpha its last fade left.
        sprite->color = glm::vec4(1.f);
        // The fade begins when the stripe arrives at 0.6 seconds and ends at 0.8, within the
        // effect's life of 1 second.
        engine::Tweens::Float(*sprite, 1.f, 0.f, kSweepFade, [sprite](float a) {
            sprite->color.a = a;
        }).SetDelay(kSweepTime);
    }
}
}  // namespace

// toolPending is set from the moment a tool is chosen, useToolIndex only once it can be aimed;
// both must be 0, so a second tool cannot start during the first one's fade.
bool MatchController::CanUseTool() const {
    return matchMap && isTouchEffective && useToolIndex == 0 && toolPending == 0 && !isGameOver && !isCompleted &&
           !HaveEmptySlot();
}

// True means the tool was taken up, not that it was spent: the count drops in AimTool, or in
// UseTool4Effect for the shuffle.
bool MatchController::UseTool(int toolIndex) {
    if (!CanUseTool()) return false;
    // A board that cannot be shuffled would be lost by the shuffle, not helped.
    if (toolIndex == kShuffleTool && !CanResetMap()) return false;
    // Must come before the index is pushed past the tutorial's end, because HideTip then returns
    // without hiding anything.
    HideTip();
    if (matchTip) matchTip->tipIndex = kTutorialEnded;
    for (ItemBase* item : itemList) item->ShowTip(true);
    SetTouchEffective(false);
    toolPending = toolIndex;
    rules->TakeAction(toolIndex == kShuffleTool ? PlayerAction{PlayerAction::Kind::Shuffle}
                                                : PlayerAction{PlayerAction::Kind::ToolChosen, 0, 0, toolIndex});
    if (!useToolMask) {
        if (engine::GameObject* mask = ManagerPool::Instance()->poolEffect->GetObject(EffectType::TipMask)) {
            mask->SetParent(gameObject);
            useToolMask = mask;
        }
    }
    if (engine::GameObject* mask = useToolMask.Get()) {
        // FadeMask starts from the colour it finds, so the mask is cleared first.
        mask->GetComponent<engine::SpriteRenderer>()->color = {0.f, 0.f, 0.f, 0.f};
        mask->transform.SetPosition(glm::vec3(0.f));
        mask->SetActive(true);
        FadeMask(*mask, kToolMaskAlpha);
    }
    Invoke(
        [this, toolIndex] {
            // Drops a delayed call whose tool is no longer the pending one.
            if (toolPending != toolIndex) return;
            if (toolIndex == kShuffleTool) {
                StartCoroutine(UseTool4Effect());
                return;
            }
            // From here Update sends presses to UseToolMonitor and no longer to MatchMonitor.
            useToolIndex = toolIndex;
            SetTouchEffective(true);
        },
        kToolMaskFade);
    return true;
}

void MatchController::CancelTool() {
    // Does nothing while the mask is still fading in, as useToolIndex is not set yet. The shuffle
    // never sets it, so it cannot be cancelled.
    if (useToolIndex == 0) return;
    PutToolDown();
}

// Shared by cancelling and aiming. It spends nothing; AimTool lowers the count itself before
// calling it.
void MatchController::PutToolDown() {
    useToolIndex = 0;
    toolPending = 0;
    if (UITipText* text = uITipText.Get()) text->HideText();
    if (engine::GameObject* mask = useToolMask.Get()) FadeMask(*mask, 0.f);
    for (ItemBase* item : itemList) item->ShowTip(false);
    OnToolEnd.Invoke();
}

void MatchController::UseToolMonitor() {
    ItemBase* item = PressedItem();
    if (!item) return;
    // Tool and cell are read before AimTool, which resets useToolIndex and sets the blast going.
    // The action is recorded only if the tool was really used.
    const int tool = useToolIndex;
    const glm::ivec2 cell = PressedCell(true).value_or(glm::ivec2(item->X, item->Y));
    if (AimTool(item)) rules->TakeAction({PlayerAction::Kind::Tool, cell.x, cell.y, tool});
}

bool MatchController::AimTool(ItemBase* item) {
    const int tool = useToolIndex;
    // A refused aim costs nothing and leaves the tool in hand, so the player can press elsewhere.
    if (tool == 0 || !isTouchEffective || !item || item->ItemType == ItemType::ItemNull) return false;
    const int x = item->X;
    const int y = item->Y;
    ManagerData::Instance()->dataTool.ChangeToolValue(tool, -1);
    SetTouchEffective(false);
    PutToolDown();

    if (tool == 1) {
        StartCoroutine(UseTool1Effect(x, y));
        return true;
    }
    std::vector<glm::ivec2> cells;
    ManagerAudio::Instance()->PlaySound(SoundName::BombCross);
    // Tool 2 clears row x from the last column to the first, tool 3 column y from the last row to
    // the first. The shift starts the stripe one unit before the first cell and ends it one unit
    // past the last: with 9 columns, beyond column 8 and beyond column 0.
    const glm::vec3 shift = tool == 2 ? glm::vec3(1.f, 0.f, 0.f) : glm::vec3(0.f, -1.f, 0.f);
    if (tool == 2) {
        for (int column = itemList.Columns() - 1; column >= 0; --column) cells.push_back({x, column});
    } else {
        for (int row = itemList.Rows() - 1; row >= 0; --row) cells.push_back({row, y});
    }
    // Copied out before cells is moved into the coroutine.
    const glm::ivec2 first = cells.front();
    const glm::ivec2 last = cells.back();
    ShowSweep(tool == 2 ? EffectType::Tool2Effect : EffectType::Tool3Effect,
              itemList(first.x, first.y)->transform().GetPosition() + shift,
              itemList(last.x, last.y)->transform().GetPosition() - shift);
    StartCoroutine(SweepTool(std::move(cells)));
    return true;
}

engine::Task MatchController::UseTool1Effect(int x, int y) {
    const glm::vec3 at = itemList(x, y)->transform().GetPosition();
    engine::GameObject* hammer = ShowPooledEffect(EffectType::Tool1Effect, at, kToolEffectLife);
    co_await engine::Wait(kStrikeStarDelay);
    ShowPooledEffect(EffectType::Tool1StarEffect, at, kToolEffectLife);
    co_await engine::Wait(kStrikeDelay);
    // The hammer starts to fade after 0.2 + 0.5 = 0.7 seconds and is gone at 0.9, before its
    // effect life ends.
    if (auto* sprite = hammer ? hammer->GetComponentInChildren<engine::SpriteRenderer>() : nullptr)
        engine::Tweens::Float(*sprite, sprite->color.a, 0.f, kSweepFade, [sprite](float a) { sprite->color.a = a; });
    // Looked up only now, so the blow lands on whatever piece holds the cell after the waits.
    ItemBase* item = itemList(x, y);
    AddInBombList(item);
    item->Bomb(true);
    co_await OnMatchEnd(0.f);
}

// Takes the cells by value, because the coroutine needs them across its waits.
engine::Task MatchController::SweepTool(std::vector<glm::ivec2> cells) {
    // Spreads the blasts over the stripe's run: 9 cells give about 0.067 seconds each. The list
    // must not be empty; AimTool passes a whole row or column.
    const float interval = kSweepTime / static_cast<float>(cells.size());
    for (const glm::ivec2 cell : cells) {
        ItemBase* item = itemList(cell.x, cell.y);
        // A piece already on bombList is not set off a second time, and its pause is skipped too.
        if (std::find(bombList.begin(), bombList.end(), item) != bombList.end()) continue;
        AddInBombList(item);
        item->Bomb(true);
        co_await engine::Wait(interval);
    }
    co_await OnMatchEnd(0.f);
}

bool MatchController::DropLevelTool(int toolIndex, glm::vec3 from) {
    if (toolIndex < 1 || toolIndex > static_cast<int>(kLevelToolBombs.size())) return false;
    const auto slot = static_cast<std::size_t>(toolIndex - 1);
    // The first tool's bomb is a line or a row, even odds.
    const int bomb = toolIndex == 1 ? (engine::Random::Range(-1.f, 1.f) > 0.f ? 10 : 20) : kLevelToolBombs[slot];
    const int tool = kFirstLevelTool + toolIndex - 1;
    // The opening settles the board once, after the last tool; a game killed in flight keeps the tool.
    BombFlight flight{kLevelToolEffects[slot], from, kLevelToolShrink * (matchMap ? matchMap->scale : 1.f)};
    // The count drops in the callback, which runs only if the bomb really replaces a piece.
    return DropBomb(bomb, flight, false, [tool] { ManagerData::Instance()->dataTool.ChangeToolValue(tool, -1); });
}

// False means there was no ordinary piece outside the cells of coming tutorial steps. True means
// only that a cell was drawn and the bomb is on its way.
bool MatchController::DropBomb(int bombValue, const BombFlight& flight, bool settle, std::function<void()> landed) {
    std::vector<glm::ivec2> plain;
    for (int x = 0; x < itemList.Rows(); ++x)
        for (int y = 0; y < itemList.Columns(); ++y)
            if (itemList(x, y)->ItemType == ItemType::ItemNormal && !TaughtLater(matchTip.get(), {x, y}))
                plain.push_back({x, y});
    if (plain.empty()) return false;
    const glm::ivec2 cell = engine::Random::Pick(plain);
    SetTouchEffective(false);
    engine::Weak<MatchController> owner(this);
    auto land = [owner, cell, bombValue, settle, landed = std::move(landed)] {
        MatchController* board = owner.Get();
        // The controller may be gone or its board changed by the time the effect arrives.
        if (!board || !board->itemList.Contains(cell.x, cell.y)) return;
        ItemBase* item = board->itemList(cell.x, cell.y);
        // The cell is captured, not the piece. If it no longer holds an ordinary piece, no bomb is
        // placed and landed is not called, but the board is still settled or its icons refreshed.
        if (item->ItemType == ItemType::ItemNormal) {
            item->Replace(ItemType::ItemBomb, bombValue, false);
            if (landed) landed();
        }
        if (settle) board->OnFillMapEnd();
        else board->ShowBombIcon();
    };
    engine::GameObject* effect = ShowPooledEffect(flight.kind, flight.from, kBombFlight);
    // Without an effect to carry it, the bomb lands at once.
    if (!effect) {
        land();
        return true;
    }
    if (flight.landingScale > 0.f) {
        // A pooled effect comes back at the scale its last flight left it.
        effect->transform.localScale = glm::vec3(1.f);
        engine::Tweens::Scale(*effect, glm::vec3(flight.landingScale), kBombShrink);
    }
    engine::Tweens::Jump(*effect, itemList(cell.x, cell.y)->transform().GetPosition(), kBombJump, 1, kBombFlight)
        .OnComplete(std::move(land));
    return true;
}

engine::Task MatchController::UseTool4Effect() {
    ManagerData::Instance()->dataTool.ChangeToolValue(kShuffleTool, -1);
    OnToolEnd.Invoke();
    ResetMap();
    // As long as the pieces' glide in ResetMap, so they arrive before the mask starts to lift.
    co_await engine::Wait(kShuffleShown);
    // Reset here and not through PutToolDown, which would invoke OnToolEnd a second time.
    useToolIndex = 0;
    toolPending = 0;
    SetTouchEffective(false);
    if (engine::GameObject* mask = useToolMask.Get()) FadeMask(*mask, 0.f);
    co_await engine::Wait(kToolMaskFade);
    // Waits for the mask to fade out, so the pieces keep their raised state until it is gone.
    for (ItemBase* item : itemList) item->ShowTip(false);
    // A shuffle empties no cell, so the refill in OnMatchEnd is passed over.
    OnFillMapEnd();
}
