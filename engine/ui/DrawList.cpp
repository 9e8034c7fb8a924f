/*
 * Turns the walked elements into draw items in a single pass. For each element it computes a frame
 * (corners, screen bounds, clip), records the clip its children will get, then copies the frame
 * into one item for an enabled image and another for an enabled text. The input must list parents
 * before children, because a child's clip is looked up by its mask's index among the entries
 * already recorded.
 */
#include "engine/ui/DrawList.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

Color Faded(Color color, float alpha) {
    return {Vec3(color), color.a * alpha};
}

DrawItem Frame(const UiElement& element, const std::optional<UiRect>& clip) {
    const UiRect& rect = element.Placement.Rect;
    const std::array<Vec2, 4> local{rect.Min, Vec2(rect.Min.x, rect.Max().y), rect.Max(),
                                    Vec2(rect.Max().x, rect.Min.y)};
    const ScreenProjection projection = element.Placement.Root->Projection();
    DrawItem item;
    item.Element = element.Node;
    item.Root = element.Placement.Root;
    item.LocalRect = rect;
    item.Clip = clip;
    Vec2 low(0);
    Vec2 high(0);
    for (std::size_t i = 0; i < local.size(); ++i) {
        item.Corners[i] = Vec3(element.Placement.ToWorld * Vec4(local[i], 0, 1));
        const Vec2 onScreen = projection.ToScreen(item.Corners[i]);
        // The first corner seeds the bounds; starting from zero would stretch them to the screen's
        // origin.
        low = i == 0 ? onScreen : glm::min(low, onScreen);
        high = i == 0 ? onScreen : glm::max(high, onScreen);
    }
    item.ScreenRect = {low, high - low};
    return item;
}

ImageDraw DrawOf(const Image& image) {
    return {image.Sprite,    image.Type,       image.Method, image.EffectiveOrigin(),
            image.Clockwise, image.ShownFill()};
}

TextDraw DrawOf(const Text& text, float alpha) {
    TextDraw draw{text.Runs(), text.Alignment, text.SpriteSheet};
    // Runs carry tints of their own, so the alpha goes into each run of this copy as well as into
    // the item's tint.
    for (TextRun& run : draw.Runs) run.Style.Tint = Faded(run.Style.Tint, alpha);
    return draw;
}

}  // namespace

std::vector<DrawItem> BuildDrawList(const std::vector<UiElement>& elements) {
    std::vector<DrawItem> items;
    // Per element, the clip its children get: its own, cut to its rect when it is a mask.
    std::vector<std::optional<UiRect>> childClips;
    childClips.reserve(elements.size());
    for (const UiElement& element : elements) {
        const std::optional<UiRect> clip =
            element.ClippedBy >= 0 ? childClips[static_cast<std::size_t>(element.ClippedBy)]
                                   : std::nullopt;
        const Object& node = *element.Node;
        const DrawItem frame = Frame(element, clip);
        const Mask* mask = node.GetComponent<Mask>();
        const bool masks = mask && mask->Enabled();
        // One entry is pushed per element, even when nothing is drawn, to keep the indices in step
        // with ClippedBy. Nested masks intersect: screen x ranges 0..100 and 60..200 leave
        // 60..100. The mask's own items keep the outer clip.
        childClips.push_back(masks ? (clip ? clip->Intersect(frame.ScreenRect) : frame.ScreenRect)
                                   : clip);

        const Image* image = node.GetComponent<Image>();
        if (image && image->Enabled() && (!masks || mask->ShowMaskGraphic)) {
            DrawItem& item = items.emplace_back(frame);
            Color tint = image->Tint;
            if (const Button* button = node.GetComponent<Button>(); button && button->Enabled())
                tint *= button->StateColor();
            // Alphas multiply: a white image on a button in the default disabled colour, under a
            // group at 0.5, ends at 0.5 * 0.5 = 0.25.
            item.Tint = Faded(tint, element.Alpha);
            item.Content = DrawOf(*image);
        }
        const Text* text = node.GetComponent<Text>();
        if (text && text->Enabled()) {
            DrawItem& item = items.emplace_back(frame);
            item.Tint = Faded(text->Tint, element.Alpha);
            item.Content = DrawOf(*text, element.Alpha);
        }
    }
    return items;
}

}  // namespace Engine
