// The per-frame loop of the level, taps, the group search and the bomb previews.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Tweens.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Input.h"
#include "engine/core/Physics.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/board/ItemBase.h"
#include "game/board/ItemNormal.h"
#include "game/board/SlotBase.h"
#include "game/bombs/ItemBomb.h"
#include "game/frame/ManagerAudio.h"
#include "game/match/MatchController.h"
#include "game/types/BombType.h"

namespace {
constexpr float kHintIdleTime = 10.f;
constexpr float kRefusedShake = 0.05f;
constexpr float kRefusedShakeTime = 0.5f;
constexpr int kRefusedShakeVibrato = 10;

bool Contains(const std::vector<ItemBase*>& list, const ItemBase* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool IsBomb(const ItemBase* item) { return item->ItemType == ItemType::ItemBomb; }

// A button over the board (a tutorial's exit) takes its press for itself.
bool PressTakenByButton() {
    if (!engine::EventSystem::InputEnabled()) return false;
    const engine::Graphic* target = engine::EventSystem::Pick(engine::Input::MousePosition());
    const auto* button = target ? target->gameObject->GetComponentInParent<engine::Button>() : nullptr;
    return button && button->IsActiveAndEnabled();
}

// The hint group rests in its cells; a landing spring still running there ends at once too. Only a
// piece that shows the hint is touched: after a move the group may name pieces gone back to the pool
// and falling in again elsewhere.
void StopMoveTip(ItemBase* item) {
    auto* normal = dynamic_cast<ItemNormal*>(item);
    if (!normal || !normal->tipLight->ActiveSelf()) return;
    engine::Tweens::Kill(*normal->gameObject);
    normal->transform().localPosition = glm::vec3(0.f);
    normal->transform().localScale = glm::vec3(1.f);
    normal->ShowTipLight(false);
}

// The preview every piece of a group shows; a group of 5 or 6 lets each piece choose line or row.
int PreviewOfGroup(std::size_t groupSize) {
    // Checked from the largest size down: 9 or more gives BombColor, 7 and 8 give BombCircle, 5
    // and 6 a line or a row, and 4 or fewer no bomb.
    if (groupSize >= 9) return ToInt(BombType::BombColor);
    if (groupSize >= 7) return ToInt(BombType::BombCircle);
    if (groupSize >= 5) return ToInt(engine::Random::Range(-10, 10) < 0 ? BombType::BombRow : BombType::BombLine);
    return 0;
}
}  // namespace

void MatchController::Update() {
    if (isTouchEffective) tipTimer += engine::Time::deltaTime;
    if (tipTimer > kHintIdleTime) {
        for (ItemBase* item : tipList) {
            if (auto* normal = dynamic_cast<ItemNormal*>(item)) normal->ShowMoveTip();
        }
        tipTimer = 0.f;
    }
    // A press, a move or not, starts the idle wait again; the group stays the hint until the board
    // settles into a new one.
    if (engine::Input::GetMouseButtonDown()) {
        tipTimer = 0.f;
        for (ItemBase* item : tipList) StopMoveTip(item);
    }
    if (useToolIndex == 0) MatchMonitor();
    else UseToolMonitor();
}

// Reports the piece under a held press in each frame, not just in the frame the press began, so
// sliding onto a piece counts as touching it. A press that began on a button is ignored until the
// next press.
ItemBase* MatchController::PressedItem() {
    if (engine::Input::GetMouseButtonDown()) isTouching = !PressTakenByButton();
    if (engine::Input::GetMouseButtonUp()) {
        isTouching = false;
        return nullptr;
    }
    if (!isTouching || !isTouchEffective) return nullptr;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    engine::BoxCollider* hit = engine::Physics::Raycast(camera->ScreenToWorldPoint(engine::Input::MousePosition()));
    return hit ? hit->GetComponent<ItemBase>() : nullptr;
}

void MatchController::MatchMonitor() {
    const bool pressed = engine::Input::GetMouseButtonDown();
    ItemBase* item = PressedItem();
    // Every press the board takes is kept for a replay: also one that makes no move (its piece
    // shakes and holds the board a while), and one on a cell whose piece is still flying in.
    const std::optional<glm::ivec2> cell =
        item || (pressed && isTouching && isTouchEffective) ? PressedCell(item != nullptr) : std::nullopt;
    if (cell) rules->TakeAction({PlayerAction::Kind::Tap, cell->x, cell->y});
    if (!item) return;

    SetTouchEffective(false);
    if (CanMatchItem(item)) {
        rules->ChangeMoves(-1);
        StartCoroutine(IsBomb(item) ? MatchBomb(item) : MatchItem(item));
        return;
    }
    ManagerAudio::Instance()->PlaySound(SoundName::CantMove);
    engine::Tweens::PunchScale(*item->gameObject, glm::vec3(kRefusedShake), kRefusedShakeTime, kRefusedShakeVibrato,
                               1.f);
    // Touch comes back on the board's own clock: the piece's shake may be cut short.
    Invoke([this] { SetTouchEffective(true); }, kRefusedShakeTime);
}

std::optional<glm::ivec2> MatchController::PressedCell(bool anywhere) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || slotList.Rows() == 0 || slotList.Columns() == 0) return std::nullopt;
    const glm::vec3 at = camera->ScreenToWorldPoint(engine::Input::MousePosition());
    glm::ivec2 nearest{0, 0};
    glm::vec3 nearestApart(std::numeric_limits<float>::max());
    for (int x = 0; x < slotList.Rows(); ++x) {
        for (int y = 0; y < slotList.Columns(); ++y) {
            const glm::vec3 apart = slotList(x, y)->transform().GetPosition() - at;
            if (apart.x * apart.x + apart.y * apart.y < nearestApart.x * nearestApart.x + nearestApart.y * nearestApart.y) {
                nearestApart = apart;
                nearest = {x, y};
            }
        }
    }
    if (anywhere) return nearest;
    // Cells are as far apart as their slots.
    const glm::vec3 pitch = slotList.Columns() > 1 ? slotList(0, 1)->transform().GetPosition() - slotList(0, 0)->transform().GetPosition()
                            : slotList.Rows() > 1  ? slotList(1, 0)->transform().GetPosition() - slotList(0, 0)->transform().GetPosition()
                                                   : glm::vec3(1.f);
    const float half = 0.5f * std::max(std::abs(pitch.x), std::abs(pitch.y));
    if (std::abs(nearestApart.x) > half || std::abs(nearestApart.y) > half) return std::nullopt;
    return nearest;
}

// Besides answering, this fills matchList with the tapped group, which MatchItem and MatchBomb
// then work on. A lone bomb is enough for a move, while plain pieces need at least two.
bool MatchController::CanMatchItem(ItemBase* item) {
    if (!item->CanMatch) return false;
    bombList.clear();
    matchList.clear();
    LinkItem(item);
    return matchList.size() >= (IsBomb(item) ? 1u : 2u);
}

// Flood fill over the four direct neighbours, calling itself for each new member. matchList
// doubles as the visited set, which ends the recursion; callers empty it to start a fresh search.
void MatchController::LinkItem(ItemBase* item) {
    if (!Contains(matchList, item)) {
        linkItemList.push_back(item);
        matchList.push_back(item);
    }
    for (const auto& [x, y] : {std::pair{item->X + 1, item->Y}, std::pair{item->X - 1, item->Y},
                               std::pair{item->X, item->Y + 1}, std::pair{item->X, item->Y - 1}}) {
        if (!itemList.Contains(x, y)) continue;
        ItemBase* neighbour = itemList(x, y);
        if (!EqualsLinkedItem(item, neighbour) || Contains(matchList, neighbour)) continue;
        linkItemList.push_back(neighbour);
        matchList.push_back(neighbour);
        LinkItem(neighbour);
    }
}

bool MatchController::EqualsLinkedItem(const ItemBase* itemA, const ItemBase* itemB) {
    // Bombs link to one another whatever their Value; other items need the same type and the same
    // Value.
    if (IsBomb(itemA)) return IsBomb(itemB);
    return itemA->ItemType == itemB->ItemType && itemA->Value == itemB->Value;
}

bool MatchController::ShowBombTip(const ItemBase* item) const {
    for (const auto& [x, y] : {std::pair{item->X + 1, item->Y}, std::pair{item->X - 1, item->Y},
                               std::pair{item->X, item->Y + 1}, std::pair{item->X, item->Y - 1}}) {
        if (itemList.Contains(x, y) && IsBomb(itemList(x, y))) return true;
    }
    return false;
}

// Refreshes the previews after the board has changed, then makes sure a move exists: if
// HaveMatchItem finds none, the board is reset.
void MatchController::ShowBombIcon() {
    matchList.clear();
    for (ItemBase* item : itemList) {
        if (auto* bomb = dynamic_cast<ItemBomb*>(item)) bomb->ShowBombTip(ShowBombTip(bomb));
        // matchList keeps the pieces of the groups already found, so a group is searched once,
        // from its first piece.
        if (item->ItemType != ItemType::ItemNormal || Contains(matchList, item)) continue;
        // Emptied per group while matchList grows on, so its size is that of the current group
        // alone.
        linkItemList.clear();
        LinkItem(item);
        for (ItemBase* member : linkItemList) {
            // The cast holds because the search began at a plain piece and linking requires the
            // same ItemType.
            member->As<ItemNormal>().ShowBombType(PreviewOfGroup(linkItemList.size()));
        }
    }
    matchList.clear();
    if (HaveMatchItem()) ShowMoveTip();
    else ResetMap();
}

void MatchController::AddInBombList(ItemBase* item) {
    if (!Contains(bombList, item)) bombList.push_back(item);
}

void MatchController::AddInMatchList(ItemBase* item) {
    if (!Contains(matchList, item)) matchList.push_back(item);
}

bool MatchController::IsBoardSettled() const {
    return std::none_of(itemList.begin(), itemList.end(), [](const ItemBase* item) { return item->IsBusy; });
}
