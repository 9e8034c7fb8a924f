/*
 * Maps the text component's fields to authored names and turns its string into runs for drawing.
 * Tags are parsed anew on each call to Runs, so field changes show at once.
 */
#include "engine/ui/Text.h"

#include "engine/content/ComponentRegistry.h"

namespace Engine {

void Text::Describe(ComponentType<Text>& type) {
    // Authored names can differ from members: "Text" fills Value and "Color" fills Tint.
    type.Field("Text", &Text::Value)
        .Field("FontSize", &Text::FontSize)
        .Field("Color", &Text::Tint)
        .EnumField("Alignment", &Text::Alignment,
                   {{"UpperLeft", TextAlignment::UpperLeft},
                    {"UpperCenter", TextAlignment::UpperCenter},
                    {"UpperRight", TextAlignment::UpperRight},
                    {"MiddleLeft", TextAlignment::MiddleLeft},
                    {"MiddleCenter", TextAlignment::MiddleCenter},
                    {"MiddleRight", TextAlignment::MiddleRight},
                    {"LowerLeft", TextAlignment::LowerLeft},
                    {"LowerCenter", TextAlignment::LowerCenter},
                    {"LowerRight", TextAlignment::LowerRight}})
        .Field("Bold", &Text::Bold)
        .Field("RichText", &Text::RichText)
        .Field("SpriteSheet", &Text::SpriteSheet)
        .Field("RaycastTarget", &Text::RaycastTarget);
}

std::vector<TextRun> Text::Runs() const {
    // The base is never italic; only tags can make it so.
    const TextStyle style{Tint, FontSize, Bold, false};
    // Without RichText, brackets stay literal and the string is one run; empty text gives no runs,
    // as in the parser.
    if (!RichText)
        return Value.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{Value, -1, style}};
    return ParseRichText(Value, style);
}

}  // namespace Engine
