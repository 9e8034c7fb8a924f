/*
 * Registers the image's fields and settles the fill values used for drawing: the draw list reads
 * ShownFill and EffectiveOrigin instead of the raw fields, so out-of-range amounts and mismatched
 * origins do not reach a draw item.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"

namespace Engine {

void Image::Describe(ComponentType<Image>& type) {
    type.Field("Sprite", &Image::Sprite)
        .Field("Color", &Image::Tint)
        .EnumField("Type", &Image::Type,
                   {{"Simple", ImageType::Simple},
                    {"Sliced", ImageType::Sliced},
                    {"Filled", ImageType::Filled},
                    {"SlicedFilled", ImageType::SlicedFilled}})
        .EnumField("FillMethod", &Image::Method,
                   {{"Horizontal", FillMethod::Horizontal},
                    {"Vertical", FillMethod::Vertical},
                    {"Radial360", FillMethod::Radial360}})
        .EnumField("FillOrigin", &Image::Origin,
                   {{"Left", FillOrigin::Left},
                    {"Right", FillOrigin::Right},
                    {"Bottom", FillOrigin::Bottom},
                    {"Top", FillOrigin::Top}})
        .Field("FillClockwise", &Image::Clockwise)
        .Field("FillAmount", &Image::FillAmount)
        .Field("RaycastTarget", &Image::RaycastTarget);
}

float Image::ShownFill() const {
    return IsFilled() ? std::clamp(FillAmount, 0.0f, 1.0f) : 1;
}

FillOrigin Image::EffectiveOrigin() const {
    const bool sideways = Origin == FillOrigin::Left || Origin == FillOrigin::Right;
    // Horizontal with Top becomes Left, and Vertical with Right becomes Bottom; Radial360 passes
    // both tests and keeps any of the four.
    if (Method == FillMethod::Horizontal && !sideways) return FillOrigin::Left;
    if (Method == FillMethod::Vertical && sideways) return FillOrigin::Bottom;
    return Origin;
}

}  // namespace Engine
