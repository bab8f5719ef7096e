/*
 * Checks where a grid puts its children and how large it makes them. Cells fill rows from the top
 * left, each child takes on the cell size whatever its own was, and inactive children take no
 * slot. Positions are set by a layout of the canvas or, for a grid that was hidden, at the moment
 * it is shown.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

using GridLayoutGroupTest = UiFixture;

TEST_F(GridLayoutGroupTest, FillsRowsFromTheTopLeftSkippingInactiveChildren) {
    auto* grid = Element<GridLayoutGroup>("grid", nullptr, {400.f, 400.f});
    grid->cellSize = {100.f, 50.f};
    grid->spacing = {10.f, 20.f};
    grid->columns = 3;
    grid->padding.left = 5.f;
    grid->padding.top = 7.f;
    RectTransform* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = Element("cell", grid->gameObject, {1.f, 1.f});
    cells[1]->gameObject->SetActive(false);
    canvas->Layout();

    // The grid's rect spans (-200, -200)..(200, 200) around its centre; cells are centred.
    const glm::vec2 expected[] = {{-200.f + 5.f + 50.f, 200.f - 7.f - 25.f},
                                  {},
                                  {-200.f + 5.f + 110.f + 50.f, 200.f - 7.f - 25.f},
                                  {-200.f + 5.f + 220.f + 50.f, 200.f - 7.f - 25.f},
                                  {-200.f + 5.f + 50.f, 200.f - 7.f - 70.f - 25.f}};
    // Cell 1 is inactive and has only an empty entry. The others close up: 2 and 3 take the second
    // and third columns, 110 apart, and 4 starts the next row, 70 lower.
    for (int i : {0, 2, 3, 4}) {
        EXPECT_EQ(glm::vec2(cells[i]->transform().localPosition), expected[i]) << "cell " << i;
        EXPECT_EQ(cells[i]->Size(), glm::vec2(100.f, 50.f));
    }
    // Top padding, two rows and the one gap between them: 7 + 50 + 20 + 50 = 127.
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 7.f + 50.f + 20.f + 50.f);
}

TEST_F(GridLayoutGroupTest, CentresAShortRowWhenAligned) {
    auto* grid = Element<GridLayoutGroup>("grid", nullptr, {300.f, 100.f});
    grid->cellSize = {100.f, 100.f};
    grid->columns = 3;
    grid->childAlignment = TextAnchor::UpperCenter;
    auto* only = Element("only", grid->gameObject, {1.f, 1.f});
    canvas->Layout();
    // The row has room for three cells but holds one, which is centred at x = 0; aligned to the
    // left it would be at -100.
    EXPECT_EQ(glm::vec2(only->transform().localPosition), glm::vec2(0.f, 0.f));
}

// A hidden list is not laid out; filled while hidden, it shows its cells in place the moment it is
// shown, before any layout of the canvas.
TEST_F(GridLayoutGroupTest, AListFilledWhileHiddenIsInPlaceAsItIsShown) {
    auto* panel = Element("panel", nullptr, {400.f, 400.f});
    auto* grid = Element<GridLayoutGroup>("grid", panel->gameObject, {300.f, 200.f});
    grid->cellSize = {100.f, 100.f};
    grid->columns = 3;
    canvas->Layout();
    panel->gameObject->SetActive(false);
    RectTransform* cells[4];
    for (auto*& cell : cells) cell = Element("cell", grid->gameObject, {1.f, 1.f});
    // This layout passes over the hidden grid, so the new cells are not placed yet.
    canvas->Layout();
    // Showing the panel has to place the cells by itself, as no layout follows. In a rect of 300 x
    // 200 the first is centred at (-150 + 50, 100 - 50) = (-100, 50), and the fourth wraps to the
    // second row.
    panel->gameObject->SetActive(true);
    const glm::vec2 expected[] = {{-100.f, 50.f}, {0.f, 50.f}, {100.f, 50.f}, {-100.f, -50.f}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(glm::vec2(cells[i]->transform().localPosition), expected[i]) << "cell " << i;
}

}  // namespace
