/*
 * Writes sprite files into the scratch folder and checks what Sprites finds for a name, which is
 * the path below Sprites without its extension. The size comes from the PNG, while border and
 * cells come from an optional JSON file beside it. A sprite that is absent or bad gives null and a
 * log line instead of an exception.
 */
#include "engine/core/Log.h"
#include "engine/render/Sprites.h"
#include "tests/render/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::Sprites;
using Engine::UiRect;
using Engine::Vec2;
using SpritesTest = RenderFixture;

// The signature and the IHDR chunk's start: all a size look-up reads.
std::string PngHeader(uint8_t width, uint8_t height) {
    // The explicit lengths keep the zero bytes, at which a plain literal would end. The 19 bytes
    // are the signature (8), chunk length (4), chunk type (4) and the upper three bytes of the
    // width. PNG sizes are big-endian, so each argument is the low byte.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0", 19) + static_cast<char>(width) +
           std::string("\0\0\0", 3) + static_cast<char>(height);
}

TEST_F(SpritesTest, ASpriteHasItsPixelSizeBorderAndCells) {
    folder.Write("Sprites/Icons.png", PngHeader(64, 32));
    folder.Write("Sprites/Icons.json",
                 R"({"Border": [1, 2, 3, 4], "Cells": [[0, 0, 32, 32], [32, 16, 16, 16]]})");

    const Engine::SpriteInfo* sprite = Sprites::Of(app).Find("Icons");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->File, folder.Path() / "Sprites/Icons.png");
    EXPECT_EQ(sprite->Size, Vec2(64, 32));
    EXPECT_EQ(sprite->Border, Engine::Vec4(1, 2, 3, 4));
    // Cells are authored from the top-left and kept as texture coordinates from the bottom-left.
    ASSERT_EQ(sprite->Cells.size(), 2u);
    EXPECT_EQ(sprite->Cells[0], (UiRect{{0, 0}, {0.5f, 1}}));
    // Authored at x 32 and 16 down, 16 x 16 in a 64 x 32 picture: x is 32 / 64, the size is 16 /
    // 64 by 16 / 32, and the bottom edge is 32 - 16 - 16 = 0.
    EXPECT_EQ(sprite->Cells[1], (UiRect{{0.5f, 0}, {0.25f, 0.5f}}));
}

TEST_F(SpritesTest, ASpriteWithoutSettingsHasNoBorder) {
    folder.Write("Sprites/Ui/Dot.png", PngHeader(8, 8));
    const Engine::SpriteInfo* sprite = Sprites::Of(app).Find("Ui/Dot");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Border, Engine::Vec4(0));
    EXPECT_TRUE(sprite->Cells.empty());
}

TEST_F(SpritesTest, AMissingOrBadSpriteIsNoneAndReportedOnce) {
    // Long enough to hold a PNG header, so the signature is what rules it out.
    folder.Write("Sprites/Text.png", "not a picture at all, really not");
    folder.Write("Sprites/Bad.png", PngHeader(8, 8));
    // The picture is good, but a border of two numbers makes the whole sprite unavailable.
    folder.Write("Sprites/Bad.json", R"({"Border": [1, 2]})");
    const Engine::Log::Capture log;

    // The second round gets null again without logging, so three bad names leave three lines.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Sprites::Of(app).Find("Missing"), nullptr);
        EXPECT_EQ(Sprites::Of(app).Find("Text"), nullptr);
        EXPECT_EQ(Sprites::Of(app).Find("Bad"), nullptr);
    }
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("Sprites/Bad.json: Border: expected [left, bottom, right, top]"));
}

TEST(PngSizeTest, ReadsTheShippedSprites) {
    const auto size =
        Engine::PngSize(std::string(BRISKLET_SOURCE_DIR) + "/content/Sprites/Ui/ButtonGreen.png");
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, glm::ivec2(96, 96));
    EXPECT_FALSE(Engine::PngSize(std::string(BRISKLET_SOURCE_DIR) + "/content/Materials.json"));
}

}  // namespace
}  // namespace RenderTest
