#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayout.h"
#include "engine/ui/ScreenProjection.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

// A 1000 x 800 grid whose lower-left corner is at (0, 100), so its upper-left
// corner is at (0, 900) on the screen.
class GridLayoutTest : public UiFixture {
protected:
    GridLayoutTest() {
        grid.CellSize = {200, 100};
        grid.Spacing = {10, 20};
        grid.PaddingLeft = 30;
        grid.PaddingTop = 40;
        grid.ColumnCount = 3;
        for (int i = 0; i < 5; ++i)
            cells.push_back(AddElement(area, "Cell" + std::to_string(i), At({0, 0}, {1, 1}))
                                .GetComponent<RectTransform>());
    }

    // The lower-left corner of each cell on the screen.
    std::vector<Vec2> Corners() const {
        std::vector<Vec2> corners;
        for (const RectTransform* cell : cells)
            if (cell->GetObject().ActiveSelf())
                corners.push_back(glm::round(LocalToScreenPoint(*cell, cell->Rect().Min)));
        return corners;
    }

    Object& area = AddElement(AddCanvas(), "Grid", At({0, 100}, {1000, 800}));
    GridLayout& grid = area.AddComponent<GridLayout>();
    std::vector<RectTransform*> cells;
};

TEST_F(GridLayoutTest, FillsRowsFromTheUpperLeftInsideThePadding) {
    ui.RebuildLayout();
    // Rows step down by 100 + 20 from 900 - 40; columns step right by 200 + 10 from 30.
    EXPECT_EQ(Corners(),
              (std::vector<Vec2>{{30, 760}, {240, 760}, {450, 760}, {30, 640}, {240, 640}}));
    for (const RectTransform* cell : cells) EXPECT_EQ(cell->Rect().Size, Vec2(200, 100));
}

TEST_F(GridLayoutTest, KeepsEachCellsPivot) {
    cells[0]->Pivot = {1, 0};
    cells[1]->Pivot = {0.5f, 0.5f};
    ui.RebuildLayout();
    EXPECT_EQ(Corners()[0], Vec2(30, 760));
    EXPECT_EQ(Corners()[1], Vec2(240, 760));
}

TEST_F(GridLayoutTest, SkipsInactiveChildren) {
    cells[1]->GetObject().SetActive(false);
    ui.RebuildLayout();
    EXPECT_EQ(Corners(), (std::vector<Vec2>{{30, 760}, {240, 760}, {450, 760}, {30, 640}}));
}

TEST_F(GridLayoutTest, ACentredBlockMovesWithAPaddingChangeAtTheNextLayout) {
    grid.ChildAlignment = GridAlignment::UpperCenter;
    ui.RebuildLayout();
    // Free width 1000 - 30 - 0 - 620 = 350, half of it on the left.
    EXPECT_EQ(Corners()[0], Vec2(205, 760));

    grid.PaddingLeft = 0;
    grid.PaddingRight = 20;
    EXPECT_EQ(Corners()[0], Vec2(205, 760));  // not until the next layout
    RebuildLayout(area);
    EXPECT_EQ(Corners()[0], Vec2(180, 760));
}

TEST_F(GridLayoutTest, EveryFrameLaysOutTheCanvases) {
    Step();
    EXPECT_EQ(Corners()[3], Vec2(30, 640));
}

}  // namespace
