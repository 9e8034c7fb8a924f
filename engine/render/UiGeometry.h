#pragma once
// An image's triangles over its rect, from its type:
//  - Simple: one quad with the whole sprite;
//  - Sliced: nine quads; the sprite's border pixels keep their size (shrunk
//    together when the rect is too small for them) and the middle stretches;
//  - Filled: the part FillAmount shows, horizontally, vertically or as a
//    sweep round the centre, with texture coordinates cut to match;
//  - SlicedFilled: the nine quads, cut horizontally or vertically by the fill
//    (a radial fill sweeps the unsliced image).
// Without a sprite (none, or one without borders) sliced types draw as their
// unsliced counterparts.

#include <vector>

#include "engine/render/Frame.h"
#include "engine/render/Sprites.h"
#include "engine/ui/DrawList.h"

namespace Engine {

std::vector<UiVertex> ImageTriangles(const ImageDraw& image, const UiRect& rect,
                                     const SpriteInfo* sprite);

}  // namespace Engine
