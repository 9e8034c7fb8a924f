/*
 * Checks that resolution text is accepted only for presets, and that a window is scaled to its
 * desktop. Scaling keeps the proportions, holds each side to nine tenths of the desktop's and does
 * not enlarge.
 */
#include <gtest/gtest.h>

#include "engine/render/Resolution.h"

namespace RenderTest {
namespace {

using Engine::Size2;

TEST(ResolutionTest, OnlyThePresetsAreAccepted) {
    EXPECT_EQ(Engine::ParseResolution("1080x1920"), Size2(1080, 1920));
    EXPECT_EQ(Engine::ParseResolution("621x1104"), Size2(621, 1104));
    // Swapped sides are not a preset, and the case below shows that a trailing space is not
    // trimmed.
    EXPECT_FALSE(Engine::ParseResolution("1920x1080"));
    EXPECT_FALSE(Engine::ParseResolution("1080x1920 "));
    EXPECT_FALSE(Engine::ParseResolution("big"));
    for (const Size2 preset : Engine::ResolutionPresets)
        EXPECT_EQ(Engine::ParseResolution(Engine::FormatResolution(preset)), preset);
    EXPECT_NE(Engine::PresetList().find("886x1920"), std::string::npos);
}

TEST(ResolutionTest, AWindowFitsTheDesktopInItsProportions) {
    const Size2 window = Engine::FitToDesktop({1080, 1920}, {1920, 1080});
    EXPECT_EQ(window.y, 972);  // nine tenths of the desktop's height
    EXPECT_NEAR(static_cast<double>(window.x) / window.y, 1080.0 / 1920.0, 2e-3);
}

TEST(ResolutionTest, AWindowThatFitsKeepsItsSizeAndNeverGrows) {
    // Nine tenths of 1280 is 1152, so a height of 1104 fits.
    EXPECT_EQ(Engine::FitToDesktop({621, 1104}, {1280, 1280}), Size2(621, 1104));
    EXPECT_EQ(Engine::FitToDesktop({768, 1024}, {3840, 2160}), Size2(768, 1024));
}

TEST(ResolutionTest, ANarrowDesktopLimitsTheWidth) {
    // The width may be 0.9 * 800 = 720, a factor of 0.5625, which takes the height from 1600 to
    // 900.
    EXPECT_EQ(Engine::FitToDesktop({1280, 1600}, {800, 4000}), Size2(720, 900));
}

}  // namespace
}  // namespace RenderTest
