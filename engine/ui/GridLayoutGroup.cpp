/*
 * Arranges a rect's children in equal cells by writing their anchors, sizes and positions. It
 * counts the active children that have a RectTransform, sizes the block of cells from that, aligns
 * the block inside the padding and then steps through the same children, so hidden ones leave no
 * gap. The public Arrange measures its own rect and applies each cell at once, while the canvas
 * passes in the size.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ActiveChildren() const {
    int count = 0;
    for (std::size_t i = 0; i < gameObject->ChildCount(); ++i)
        if (gameObject->Child(i)->ActiveSelf() && gameObject->Child(i)->GetComponent<RectTransform>()) ++count;
    return count;
}

float GridLayoutGroup::PreferredHeight() const {
    const int perRow = std::max(columns, 1);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. At least one column is
    // assumed, which avoids dividing by zero.
    const int rows = (ActiveChildren() + perRow - 1) / perRow;
    return padding.top + padding.bottom + (rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0.f);
}

void GridLayoutGroup::Arrange() {
    if (const auto* own = GetComponent<RectTransform>()) Arrange(own->Size(), true);
}

void GridLayoutGroup::Arrange(glm::vec2 size, bool applyCells) {
    const int perRow = std::max(columns, 1);
    const int count = ActiveChildren();
    const int usedColumns = std::min(count, perRow), rows = (count + perRow - 1) / perRow;
    const glm::vec2 block{usedColumns * cellSize.x + std::max(usedColumns - 1, 0) * spacing.x,
                          rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
    const glm::vec2 available = size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    // The alignment is read as row * 3 + column, each scaled to 0, 0.5 or 1 of the free space: 5
    // gives column 1 (right) and row 0.5 (middle).
    const float column = static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f;
    const float row = static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f;
    const glm::vec2 origin{padding.left + (available.x - block.x) * column,
                           padding.top + (available.y - block.y) * row};

    int index = 0;
    for (std::size_t i = 0; i < gameObject->ChildCount(); ++i) {
        GameObject* child = gameObject->Child(i);
        auto* rect = child->GetComponent<RectTransform>();
        if (!child->ActiveSelf() || !rect) continue;
        const glm::vec2 cell{static_cast<float>(index % perRow), static_cast<float>(index / perRow)};
        const glm::vec2 topLeft = origin + cell * (cellSize + spacing);
        rect->anchorMin = rect->anchorMax = {0.f, 1.f};
        rect->sizeDelta = cellSize;
        // Measured from the parent's top left corner with y upwards, hence the minus. The pivot
        // shifts the point inside the cell: a 100 x 100 cell at the corner with a centred pivot
        // lands at (50, -50).
        rect->anchoredPosition = {topLeft.x + rect->pivot.x * cellSize.x,
                                  -topLeft.y - (1.f - rect->pivot.y) * cellSize.y};
        if (applyCells) rect->Apply();
        ++index;
    }
}

}  // namespace engine
