/*
 * Holds the two fixed tables the generator multiplies out: each look becomes an item for each gun
 * and character, and each crosshair look an item for each gun. The names become parts of item,
 * material and file names, so renaming an entry renames all of these.
 */
#include "ShopLooks.h"

namespace ShopTool {

// The first entry must stay the classic one, since AddTarget recognises it by its place. Its
// colours are left at their defaults because the generator takes them from the authored materials
// instead.
const std::vector<Look>& Looks() {
    static const std::vector<Look> looks = {
        {"Classic", {}, {}, {}, std::nullopt, Finish::Matte, Pattern::Plain},
        {"Tiger",
         {0.95f, 0.5f, 0.08f},
         {0.08f, 0.07f, 0.06f},
         {0.98f, 0.9f, 0.7f},
         Rgb{0.7f, 0.62f, 0.35f},
         Finish::Matte,
         Pattern::Stripes},
        {"Woodland",
         {0.3f, 0.4f, 0.2f},
         {0.45f, 0.35f, 0.2f},
         {0.12f, 0.15f, 0.1f},
         Rgb{0.4f, 0.52f, 0.3f},
         Finish::Matte,
         Pattern::Camo},
        {"Desert",
         {0.82f, 0.7f, 0.48f},
         {0.6f, 0.48f, 0.3f},
         {0.4f, 0.3f, 0.2f},
         Rgb{0.72f, 0.66f, 0.46f},
         Finish::Matte,
         Pattern::Camo},
        {"Arctic",
         {0.92f, 0.94f, 0.97f},
         {0.6f, 0.66f, 0.74f},
         {0.3f, 0.36f, 0.44f},
         Rgb{0.78f, 0.86f, 0.92f},
         Finish::Matte,
         Pattern::Checks},
        {"Chrome",
         {0.78f, 0.8f, 0.84f},
         {0.45f, 0.47f, 0.52f},
         {0.95f, 0.96f, 0.98f},
         Rgb{0.62f, 0.66f, 0.7f},
         Finish::Metal,
         Pattern::Bands},
        {"Gold",
         {0.95f, 0.76f, 0.2f},
         {0.6f, 0.42f, 0.1f},
         {1.0f, 0.92f, 0.55f},
         Rgb{0.85f, 0.7f, 0.3f},
         Finish::Metal,
         Pattern::Bands},
        {"Neon",
         {0.1f, 0.95f, 0.9f},
         {0.95f, 0.15f, 0.8f},
         {0.95f, 0.95f, 0.2f},
         Rgb{0.3f, 1.0f, 0.45f},
         Finish::Neon,
         Pattern::Dots},
        {"Crimson",
         {0.72f, 0.08f, 0.12f},
         {0.16f, 0.1f, 0.12f},
         {0.92f, 0.8f, 0.4f},
         Rgb{0.62f, 0.38f, 0.36f},
         Finish::Matte,
         Pattern::Stripes},
    };
    return looks;
}

// Shape names both the drawing and its sprite, so each must be one CrosshairShape can draw. The
// colour goes only into the catalogue entry.
const std::vector<CrosshairLook>& CrosshairLooks() {
    static const std::vector<CrosshairLook> looks = {
        {"Dot", {1.0f, 0.25f, 0.2f}},      {"Chevron", {0.3f, 1.0f, 0.4f}},
        {"Diamond", {0.25f, 0.85f, 1.0f}}, {"Star", {1.0f, 0.85f, 0.2f}},
        {"Crossbow", {1.0f, 0.4f, 0.95f}},
    };
    return looks;
}

}  // namespace ShopTool
