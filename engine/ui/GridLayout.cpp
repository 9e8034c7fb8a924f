/*
 * Arranges cells by overwriting the anchors, size and anchored position of the children's
 * RectTransforms. Apply handles one grid using its own current width, and RebuildLayout runs it
 * down a subtree. Parents go first because an outer grid may resize a child that is itself a grid,
 * whose alignment depends on that width.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

float AlignmentShare(GridAlignment alignment) {
    switch (alignment) {
        case GridAlignment::UpperCenter:
            return 0.5f;
        case GridAlignment::UpperRight:
            return 1;
        case GridAlignment::UpperLeft:
            break;
    }
    return 0;
}

}  // namespace

void GridLayout::Describe(ComponentType<GridLayout>& type) {
    type.Field("CellSize", &GridLayout::CellSize)
        .Field("Spacing", &GridLayout::Spacing)
        .Field("PaddingLeft", &GridLayout::PaddingLeft)
        .Field("PaddingRight", &GridLayout::PaddingRight)
        .Field("PaddingTop", &GridLayout::PaddingTop)
        .Field("ColumnCount", &GridLayout::ColumnCount)
        .EnumField("ChildAlignment", &GridLayout::ChildAlignment,
                   {{"UpperLeft", GridAlignment::UpperLeft},
                    {"UpperCenter", GridAlignment::UpperCenter},
                    {"UpperRight", GridAlignment::UpperRight}});
}

void GridLayout::Apply() const {
    const RectTransform* own = GetObject().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> cells;
    for (const Object* child : GetObject().Children())
        if (child->ActiveSelf())
            if (RectTransform* cell = child->GetComponent<RectTransform>()) cells.push_back(cell);
    if (cells.empty()) return;

    // A column count of zero or less counts as one, which also keeps the divisions below valid.
    const int columns = std::max(1, ColumnCount);
    // A single row that is not full is aligned by the cells it has, not by ColumnCount.
    const int used = std::min(columns, static_cast<int>(cells.size()));
    const Vec2 pitch = CellSize + Spacing;
    // Two 100-wide cells with spacing 10 make a block of 2 * 110 - 10 = 210; in an unpadded width
    // of 400, 190 is free and UpperCenter starts at 95.
    const float blockWidth = static_cast<float>(used) * pitch.x - Spacing.x;
    const float freeWidth = own->Rect().Size.x - PaddingLeft - PaddingRight - blockWidth;
    const float left = PaddingLeft + freeWidth * AlignmentShare(ChildAlignment);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        RectTransform& cell = *cells[i];
        // With 3 columns, index 4 is column 1, row 1.
        const Vec2 slot(static_cast<float>(static_cast<int>(i) % columns),
                        static_cast<float>(static_cast<int>(i) / columns));
        // From the grid's upper-left corner to the cell's upper-left corner, then to its pivot.
        const Vec2 corner(left + slot.x * pitch.x, -PaddingTop - slot.y * pitch.y);
        cell.AnchorMin = cell.AnchorMax = {0, 1};
        cell.SizeDelta = CellSize;
        // y points up, so a centred pivot on a 100x100 cell adds (50, -50) to the corner.
        cell.AnchoredPosition = corner + Vec2(cell.Pivot.x, cell.Pivot.y - 1) * CellSize;
    }
}

void RebuildLayout(Object& root) {
    if (!root.ActiveInHierarchy()) return;
    for (const GridLayout* grid : root.GetComponents<GridLayout>())
        if (grid->Enabled()) grid->Apply();
    for (Object* child : root.Children()) RebuildLayout(*child);
}

}  // namespace Engine
