#pragma once
// What the front end draws, in order: one item per enabled Image or Text of each
// element (an object with both gives the image first), canvases by sort order
// and each canvas in hierarchy order (ElementWalk.h). The UI itself never draws.
//
// Colours come with every canvas group's alpha multiplied in; a button's own
// image also takes the button's state colour. A mask's own image is left out
// when it does not show its graphic. Clip is the screen rectangle the item must
// be cut to: the overlap of the screen bounds of every mask around it.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ElementWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class Canvas;
class Object;

struct ImageDraw {
    std::string Sprite;
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Left;
    bool Clockwise = true;
    float FillAmount = 1;  // 0..1; 1 for types that do not fill
};

struct TextDraw {
    std::vector<TextRun> Runs;
    TextAlignment Alignment = TextAlignment::MiddleCenter;
    std::string SpriteSheet;
};

struct DrawItem {
    const Object* Element = nullptr;
    const Canvas* Root = nullptr;
    // The rect's corners in world units (pixels on a screen-space canvas):
    // lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> Corners{};
    // The rect in its own coordinates, the pivot at the origin.
    UiRect LocalRect;
    UiRect ScreenRect;  // the corners' bounds on the screen
    std::optional<UiRect> Clip;
    Color Tint{1};
    std::variant<ImageDraw, TextDraw> Content;
};

// elements: in draw order.
std::vector<DrawItem> BuildDrawList(const std::vector<UiElement>& elements);

}  // namespace Engine
