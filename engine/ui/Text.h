#pragma once
// A string drawn in the element's rect, on screen-space and world-space canvases
// alike. With RichText its tags become styled runs (RichText.h); sprite tags
// index into SpriteSheet, the sheet that goes with the font. Laying the runs
// out and drawing them belong to the front end.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace Engine {

template <class T>
class ComponentType;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text final : public Component {
public:
    std::string Value;
    float FontSize = 36;
    Color Tint{1};
    TextAlignment Alignment = TextAlignment::MiddleCenter;
    // The whole text in the bold face, tags or not.
    bool Bold = false;
    bool RichText = true;
    std::string SpriteSheet;
    bool RaycastTarget = true;

    static void Describe(ComponentType<Text>& type);

    // The runs to draw, in the text's own colour and size where no tag says otherwise.
    std::vector<TextRun> Runs() const;
};

}  // namespace Engine
