#pragma once
// A sprite drawn over the element's rect, tinted by Color.
//
// Filled types show only FillAmount (0..1) of the image: horizontally from the
// Left or Right edge, vertically from the Bottom or Top edge, or radially, a
// sweep round the centre starting at the middle of the Origin edge (any of the
// four), clockwise or not. An origin that does not belong to the method counts
// as the method's first edge (Left, Bottom). SlicedFilled is nine-sliced and
// filled at once. Sprites, their borders and the drawing belong to the front end.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class ComponentType;

enum class ImageType { Simple, Sliced, Filled, SlicedFilled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class FillOrigin { Left, Right, Bottom, Top };

class Image final : public Component {
public:
    std::string Sprite;
    Color Tint{1};
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Left;
    bool Clockwise = true;
    float FillAmount = 1;
    // Takes hits over its whole rect, whatever the fill or alpha.
    bool RaycastTarget = true;

    static void Describe(ComponentType<Image>& type);

    bool IsFilled() const { return Type == ImageType::Filled || Type == ImageType::SlicedFilled; }
    // FillAmount clamped to 0..1 for filled types; 1 for the others.
    float ShownFill() const;
    // The origin the fill starts from, after the rule for origins that do not fit.
    FillOrigin EffectiveOrigin() const;
};

}  // namespace Engine
