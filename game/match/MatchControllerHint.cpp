// The idle hint, the shuffle of a board without a move, and the tutorial steps.
#include <algorithm>
#include <array>

#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "game/board/ItemBase.h"
#include "game/board/SlotBase.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerPool.h"
#include "game/match/MatchController.h"
#include "game/match/MatchTip.h"
#include "game/match/UITarget.h"
#include "game/match/UITipText.h"
#include "game/platform/SystemPorting.h"
#include "game/types/BombType.h"

namespace {
// A shuffle that has not found a move after this many passes gives up: the ordinary pieces stand
// where no arrangement of them makes a move.
constexpr int kMaxShufflePasses = 1000;
constexpr float kShuffleMoveTime = 0.5f;
constexpr float kMaskAlpha = 0.75f;
constexpr float kMaskFadeTime = 0.25f;
// Big enough to cover the view of any screen shape.
constexpr float kMaskSize = 40.f;

bool Contains(const std::vector<ItemBase*>& list, const ItemBase* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The level ends as lost once, whichever check finds the board first; a board left after the goals
// are met is no loss, the win follows.
void LoseOnStuckBoard(MatchController& controller) {
    if (controller.isGameOver || controller.IsGoalComplete()) return;
    controller.isGameOver = true;
    controller.isResultSent = true;
    controller.SetTouchEffective(false);
    SystemPorting::LoseStage(ManagerData::Instance()->dataLevel.currentLevelIndex);
    controller.rules->Lose();
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelFail);
}
}  // namespace

// A bomb alone counts as a move, in line with CanMatchItem, which accepts a bomb group of one. An
// ordinary piece needs an equal neighbour on one of its four sides, and the scan stops at the
// first one found.
bool MatchController::HaveMatchItem() {
    for (int x = 0; x < itemList.Rows(); ++x) {
        for (int y = 0; y < itemList.Columns(); ++y) {
            ItemBase* item = itemList(x, y);
            if (item->ItemType == ItemType::ItemBomb) return true;
            if (item->ItemType != ItemType::ItemNormal) continue;
            for (const auto& [nx, ny] :
                 {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}}) {
                // The bounds check comes first, so a border cell asks only for neighbours that
                // exist: cell (0, 0) compares with (1, 0) and (0, 1).
                if (itemList.Contains(nx, ny) && EqualsLinkedItem(item, itemList(nx, ny))) return true;
            }
        }
    }
    return false;
}

// Tells whether a shuffle is worth trying, by counting colours and not by looking at cells. Two
// equal pieces at opposite corners pass; one piece of each colour without a bomb fails. Passing is
// no promise of a move, so ResetMap still limits its passes.
bool MatchController::CanResetMap() {
    std::array<int, ColourCount + 1> perColour{};
    for (const ItemBase* item : itemList) {
        if (item->ItemType == ItemType::ItemBomb) return true;
        if (item->ItemType == ItemType::ItemNormal && IsColour(item->Value))
            ++perColour[static_cast<std::size_t>(item->Value)];
    }
    return std::any_of(perColour.begin(), perColour.end(), [](int count) { return count >= 2; });
}

// Ordinary pieces trade slots at random until HaveMatchItem finds a move; all other pieces stay
// where they are. Each pass goes on from the arrangement the last one left. Until openingDone_ is
// set, a board that cannot be helped is left alone and does not end the level.
void MatchController::ResetMap() {
    if (!CanResetMap()) {
        if (openingDone_) LoseOnStuckBoard(*this);
        return;
    }
    std::vector<ItemBase*> pieces;
    for (ItemBase* item : itemList)
        if (item->ItemType == ItemType::ItemNormal) pieces.push_back(item);

    bool found = false;
    for (int pass = 0; pass < kMaxShufflePasses && !found; ++pass) {
        std::vector<ItemBase*> kept = pieces;
        // A third of the pieces is drawn and traded with the first pieces of the remainder: of 9,
        // 3 are drawn, 3 of the other 6 trade with them and 3 stay for this pass. With two pieces
        // a trade would fill the same two cells again, so nothing moves.
        const std::size_t swaps = kept.size() > 2 ? kept.size() / 3 : 0;
        std::vector<ItemBase*> drawn;
        for (std::size_t k = 0; k < swaps; ++k) {
            const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kept.size())));
            drawn.push_back(kept[index]);
            // A drawn piece leaves the remainder, so it is neither drawn twice nor paired with
            // itself.
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(index));
        }
        for (std::size_t k = 0; k < swaps; ++k) {
            ItemBase* a = kept[k];
            ItemBase* b = drawn[k];
            // Both slots are looked up before either piece moves, so both lookups use the cells
            // from before the trade.
            SlotBase* slotOfA = slotList(a->X, a->Y);
            SlotBase* slotOfB = slotList(b->X, b->Y);
            slotOfA->SetItem(b);
            slotOfB->SetItem(a);
        }
        found = HaveMatchItem();
    }

    // The slots have already changed hands; this only lets the pieces glide to the centre of their
    // slots. It also runs for pieces that kept their slot.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::Tween& move = engine::Tweens::MoveLocal(*pieces[i]->gameObject, glm::vec3(0.f), kShuffleMoveTime)
                                  .SetEase(engine::Ease::OutQuad);
        // The moves all take the same time, so one callback on the last piece is enough to refresh
        // the icons once. A failed search gets no callback, because ShowBombIcon would call
        // ResetMap again.
        if (found && i + 1 == pieces.size()) {
            // The piece may be back in its pool, and the level left, by the time it arrives.
            engine::Weak<MatchController> self = this;
            move.OnComplete([self] {
                if (MatchController* controller = self.Get()) controller->ShowBombIcon();
            });
        }
    }
    if (!found && openingDone_) {
        engine::Log::Error("no shuffle of the board made a move; the level ends");
        LoseOnStuckBoard(*this);
    }
}

void MatchController::ShowMoveTip() {
    // While tutorial steps are left, no new idle hint is chosen.
    if (matchTip && matchTip->tipIndex < matchTip->tipTotalCount) return;
    matchList.clear();
    tipList.clear();
    for (int x = 0; x < itemList.Rows(); ++x) {
        for (int y = 0; y < itemList.Columns(); ++y) {
            ItemBase* item = itemList(x, y);
            // A bomb beside another bomb ends the search at once.
            if (item->ItemType == ItemType::ItemBomb && ShowBombTip(item)) {
                matchList.clear();
                return;
            }
            // matchList marks every piece already visited, while linkItemList is emptied for each
            // start and holds just one group. So each group is walked once, from its first piece
            // in scan order.
            if (item->ItemType != ItemType::ItemNormal || Contains(matchList, item)) continue;
            linkItemList.clear();
            // Adds the whole connected group to both lists. A later group wins a tie below: sizes
            // 3, 4 and 4 leave the second group of 4 as the hint.
            LinkItem(item);
            // A lone piece is no move to point at.
            if (linkItemList.size() >= 2 && linkItemList.size() >= tipList.size()) tipList = linkItemList;
        }
    }
    matchList.clear();
}

// Shows the step at tipIndex and then moves the index on, so while a step is on screen tipIndex
// already names the next one. With 3 steps, the last is shown at index 2 and leaves 3, after which
// this returns at once.
void MatchController::ShowTip() {
    if (!matchTip || matchTip->tipIndex >= matchTip->tipTotalCount) return;
    MatchTip& tip = *matchTip;
    const auto step = static_cast<std::size_t>(tip.tipIndex);
    // Checked before any cell of the step is read. Setting the index to the total ends the
    // tutorial, which also lets ShowMoveTip choose hints again.
    if (!tip.StepFitsBoard(tip.tipIndex, itemList.Rows(), itemList.Columns())) {
        engine::Log::Error("tutorial step " + std::to_string(tip.tipIndex + 1) +
                           " points outside the board; the level plays on without tutorial");
        tip.tipIndex = tip.tipTotalCount;
        return;
    }

    // The mask is fetched once and reused by later steps. If the pool has none, the step goes on
    // without darkening.
    if (!tip.tipMask) {
        engine::GameObject* mask = ManagerPool::Instance()->poolEffect->GetObject(EffectType::TipMask);
        if (mask) {
            mask->SetParent(gameObject);
            mask->transform.SetPosition(glm::vec3(0.f));
            tip.tipMask = mask;
        }
    }
    if (engine::GameObject* mask = tip.tipMask.Get()) {
        auto* sprite = mask->GetComponent<engine::SpriteRenderer>();
        // HideTip's fade-out may still be running; left alive, it would work against this fade-in
        // and switch the mask off at its end.
        engine::Tweens::Kill(*sprite);
        sprite->color = {0.f, 0.f, 0.f, 0.f};
        mask->SetActive(true);
        engine::Tweens::Float(*sprite, 0.f, kMaskAlpha, kMaskFadeTime, [sprite](float a) { sprite->color.a = a; });
    }

    // Every collider goes off first, then lift turns on those of the step's pieces, so only these
    // can be tapped.
    for (ItemBase* item : itemList) item->ShowCollider(false);
    const glm::ivec2 hand = tip.handPos[step];
    glm::vec3 handPlace = itemList(hand.x, hand.y)->transform().GetPosition();
    const auto lift = [](ItemBase* item) {
        item->ShowTip(true);
        item->ShowCollider(true);
    };
    // Such a step lights no cells of its own but the bombs now standing in the previous step's
    // cells, and the hand moves to the last of them. If there is none, or this is step 0, the hand
    // stays at handPos.
    if (tip.markMatchPos[step]) {
        if (step > 0) {
            for (const glm::ivec2 p : tip.tipItemPos[step - 1]) {
                ItemBase* item = itemList(p.x, p.y);
                if (item->ItemType != ItemType::ItemBomb) continue;
                lift(item);
                handPlace = item->transform().GetPosition();
            }
        }
    } else {
        for (const glm::ivec2 p : tip.tipItemPos[step]) lift(itemList(p.x, p.y));
    }

    if (UITipText* text = uITipText.Get())
        text->ShowTipText(tip.tipTextName[step], handPlace,
                          glm::vec3(0.f, static_cast<float>(tip.tipSlotPosY[step]), 0.f), tip.showExit[step]);
    if (UITarget* target = uITarget.Get()) target->ShowTip(tip.showTarget[step]);
    ++tip.tipIndex;
}

void MatchController::HideTip() {
    // An index equal to the total still passes, since that is the state while the last step is on
    // screen. Only an index beyond the total, as UseTool sets it, returns here.
    if (!matchTip || matchTip->tipTotalCount < matchTip->tipIndex) return;
    if (UITarget* target = uITarget.Get()) target->ShowTip(false);
    if (UITipText* text = uITipText.Get()) text->HideText();
    if (engine::GameObject* mask = matchTip->tipMask.Get()) {
        auto* sprite = mask->GetComponent<engine::SpriteRenderer>();
        engine::Tweens::Kill(*sprite);
        // Fades from the current alpha, so a mask hidden halfway through its fade-in does not
        // jump.
        engine::Tweens::Float(*sprite, sprite->color.a, 0.f, kMaskFadeTime, [sprite](float a) {
            sprite->color.a = a;
        }).OnComplete([mask] { mask->SetActive(false); });
    }
    // Undoes ShowTip for the whole board, so pieces outside the step can be tapped again.
    for (ItemBase* item : itemList) {
        item->ShowTip(false);
        item->ShowCollider(true);
    }
}

namespace {
// The tutorial's darkening mask: a black sheet over the board, under whatever a step lifts.
void BuildTipMask(engine::GameObject& root) {
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "Pixel";
    sprite->size = glm::vec2(kMaskSize);
    // Starts invisible; the fades change only the alpha.
    sprite->color = {0.f, 0.f, 0.f, 0.f};
    sprite->sortingLayer = ToInt(SortingLayer::Mask);
}
}  // namespace

void MatchController::RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefab/Effect/TipMask", BuildTipMask);
}
