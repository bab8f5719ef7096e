/*
 * Lets the arrow keys move a ring over the board's cells and press the one under it. ShowLevel
 * must come first: until then there is no level, no cell passes IsCell and nothing can be focused.
 * The focus system then drives ShowFocus, Navigate and Submit, while Update watches the tutorial
 * and moves the ring to the cell a new step asks for. They all share cell_, and Place puts the
 * ring there.
 */
#include "game/match/BoardFocus.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/KeyboardFocus.h"
#include "game/board/ItemBase.h"
#include "game/board/SlotBase.h"
#include "game/frame/ManagerPanel.h"
#include "game/match/MatchController.h"
#include "game/match/MatchTip.h"
#include "game/types/SortingLayer.h"

void BoardFocus::ShowLevel(MatchController& level) {
    level_ = &level;
    cell_ = MiddleCell();
    opened_ = false;
    // Focus may arrive during the opening, when ShowFocus records it but keeps the ring inactive.
    // Replaying shown_ here brings the ring up without another key press.
    level.OnGameStartEnd.Subscribe(this, [this] {
        opened_ = true;
        ShowFocus(shown_);
    });
}

bool BoardFocus::CanFocus() const {
    const MatchController* level = level_.Get();
    return level && level->slotList.Rows() > 0 && ManagerPanel::Instance()->OpenCount() == 0;
}

bool BoardFocus::IsCell(glm::ivec2 cell) const {
    const MatchController* level = level_.Get();
    if (!level || !level->slotList.Contains(cell.x, cell.y)) return false;
    const SlotBase* slot = level->slotList(cell.x, cell.y);
    return slot && slot->SlotType != SlotType::SlotNull;
}

// Call it only for a cell that passed IsCell: neither the level nor the slot is checked here.
glm::vec3 BoardFocus::CellPosition(glm::ivec2 cell) const {
    return level_.Get()->slotList(cell.x, cell.y)->transform().GetPosition();
}

glm::ivec2 BoardFocus::MiddleCell() const {
    const MatchController* level = level_.Get();
    glm::ivec2 best{-1, -1};
    if (!level) return best;
    const glm::vec2 middle(static_cast<float>(level->slotList.Rows() - 1) * 0.5f,
                           static_cast<float>(level->slotList.Columns() - 1) * 0.5f);
    // The strict comparison below keeps the first of equally near cells. On a full 8 by 8 board
    // the middle is (3.5, 3.5), four cells tie, and (3, 3) wins. A board of gaps alone gives (-1,
    // -1), which IsCell rejects.
    float bestDistance = std::numeric_limits<float>::max();
    for (int x = 0; x < level->slotList.Rows(); ++x)
        for (int y = 0; y < level->slotList.Columns(); ++y) {
            const float distance = glm::length(glm::vec2(x, y) - middle);
            if (IsCell({x, y}) && distance < bestDistance) best = {x, y}, bestDistance = distance;
        }
    return best;
}

// The point stays at the board's middle whichever cell holds the ring, so moving the ring does not
// shift where the board lies among the other focus stops.
glm::vec2 BoardFocus::FocusPoint() const {
    const MatchController* level = level_.Get();
    if (!level || !IsCell(cell_)) return glm::vec2(transform().GetPosition());
    const int rows = level->slotList.Rows(), columns = level->slotList.Columns();
    // The middle of the board, between its first and last cells.
    const glm::vec3 first = level->slotList(0, 0)->transform().GetPosition();
    const glm::vec3 last = level->slotList(rows - 1, columns - 1)->transform().GetPosition();
    return glm::vec2(first + last) * 0.5f;
}

void BoardFocus::ShowFocus(bool shown) {
    shown_ = shown;
    // A cell that still exists is kept, so focus that leaves the board and returns finds the ring
    // where it was.
    if (shown && !IsCell(cell_)) cell_ = MiddleCell();
    if (!ring_ && shown) {
        engine::GameObject* ring = engine::GameObject::Create("BoardFocusRing", gameObject);
        auto* sprite = ring->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = kRingSprite;
        sprite->size = glm::vec2(kRingSize);
        sprite->sortingLayer = ToInt(SortingLayer::Tip);
        sprite->sortingOrder = kSortingOrder;
        ring_ = ring;
    }
    if (engine::GameObject* ring = ring_.Get()) ring->SetActive(shown && opened_);
    Place();
}

void BoardFocus::Navigate(glm::ivec2 step) {
    // Rows go down the screen, columns to the right: the arrow's y moves the row, its x the column.
    for (glm::ivec2 next = cell_ + glm::ivec2(step.y, step.x); level_ && level_->slotList.Contains(next.x, next.y);
         next += glm::ivec2(step.y, step.x)) {
        // Gaps are stepped over in the same direction. From (4, 2) the right arrow, step (1, 0),
        // tries (4, 3); if that is a gap it goes on to (4, 4). When the edge comes first, cell_
        // stays as it was.
        if (!IsCell(next)) continue;
        cell_ = next;
        break;
    }
    Place();
}

void BoardFocus::Submit() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !IsCell(cell_)) return;
    engine::Input::PressFromKeys(camera->WorldToScreenPoint(CellPosition(cell_)));
}

// `cell` may be written even when the result is false, so use it only after true. A tipIndex of 1
// means the first step is on show and reads handPos[0].
bool BoardFocus::TutorialCell(glm::ivec2& cell) const {
    const MatchController* level = level_.Get();
    const MatchTip* tip = level ? level->matchTip.get() : nullptr;
    // A step shown has moved the tutorial's count past it.
    if (!tip || tip->tipIndex <= 0 || tip->tipIndex > tip->tipTotalCount) return false;
    const auto step = static_cast<std::size_t>(tip->tipIndex - 1);
    if (step >= tip->handPos.size()) return false;
    cell = tip->handPos[step];
    // A step that marks where the last one matched points at the bomb that match left.
    if (step > 0 && step < tip->markMatchPos.size() && tip->markMatchPos[step])
        for (const glm::ivec2 p : tip->tipItemPos[step - 1])
            if (level->itemList.Contains(p.x, p.y) && level->itemList(p.x, p.y)->ItemType == ItemType::ItemBomb)
                cell = p;
    return IsCell(cell);
}

void BoardFocus::Update() {
    const MatchController* level = level_.Get();
    const int step = level && level->matchTip ? level->matchTip->tipIndex : -1;
    // Acting only when the step changes leaves the arrows free to move the ring away during a
    // step. The step is noted before its cell is looked up, so one without a usable cell is not
    // tried again.
    if (step != tutorialStepSeen_) {
        tutorialStepSeen_ = step;
        glm::ivec2 cell;
        if (TutorialCell(cell)) {
            cell_ = cell;
            // The keys' focus comes to the board for the step; the ring shows if the keys are in use.
            if (engine::KeyboardFocus* focus = engine::KeyboardFocus::Current()) focus->Focus(this, false);
        }
    }
    // Repeated each frame because the ring's alpha is read afresh and the slot's position may have
    // changed.
    if (shown_) Place();
}

void BoardFocus::Place() {
    engine::GameObject* ring = ring_.Get();
    if (!ring || !shown_ || !IsCell(cell_)) return;
    ring->transform.SetPosition(CellPosition(cell_));
    ring->GetComponent<engine::SpriteRenderer>()->color.a = engine::KeyboardFocus::RingAlpha();
}
