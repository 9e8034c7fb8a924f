#pragma once
// Places the element's active children with a RectTransform in a grid of
// ColumnCount columns, filled row by row from the upper-left corner inside the
// padding. The block of cells sits at the left, centre or right of the padded
// width (ChildAlignment), so run-time changes to either side's padding move it.
// Each cell is anchored to the grid's upper-left corner and sized CellSize; its
// pivot is kept.
//
// Grids lay out in the UI's pass at the start of every frame and before the
// draw list is built; RebuildLayout lays out a subtree at once, for code that
// reads the cells' rects in the same frame as a change.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class ComponentType;
class Object;

enum class GridAlignment { UpperLeft, UpperCenter, UpperRight };

class GridLayout final : public Component {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing{0, 0};
    float PaddingLeft = 0;
    float PaddingRight = 0;
    float PaddingTop = 0;
    int32_t ColumnCount = 1;
    GridAlignment ChildAlignment = GridAlignment::UpperLeft;

    static void Describe(ComponentType<GridLayout>& type);

    void Apply() const;
};

// Every enabled grid in the active subtree, parents before children.
void RebuildLayout(Object& root);

}  // namespace Engine
