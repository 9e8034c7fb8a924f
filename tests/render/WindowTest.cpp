// The runner with its window, as a player starts it: under Xvfb with Mesa's
// software OpenGL when there is no display of our own.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if __has_include(<stb/stb_image.h>)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define BRISKLET_TEST_DECODES_PNG
#endif

#include "engine/render/FrontEndLibrary.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Resolution.h"
#include "engine/render/Sprites.h"
#include "tests/support/ScratchFolder.h"

namespace RenderTest {
namespace {

namespace fs = std::filesystem;
using Engine::Size2;

struct Outcome {
    // Stays -1 for a command that did not exit normally, so it cannot pass for an exit code, which
    // is 0 to 255.
    int ExitCode = -1;
    std::string Err;
};

struct Rgb {
    int R = 0;
    int G = 0;
    int B = 0;
};

// A decoded screenshot, rows from the top.
struct Picture {
    Size2 Size{0};
    // Three bytes a pixel in the order red, green, blue, with no padding between rows; At relies
    // on this.
    std::vector<unsigned char> Pixels;

    Rgb At(int x, int y) const {
        // With a width of 621, pixel (310, 5) starts at (5 * 621 + 310) * 3 = 10245. Nothing
        // checks the range, so callers must stay within Size.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Size.x) +
                               static_cast<std::size_t>(x)) *
                              3;
        return {Pixels[i], Pixels[i + 1], Pixels[i + 2]};
    }
    // Pixels that match, and how many of them lie outside a box (pixels from the bottom-left, a
    // little slack).
    std::pair<int, int> Count(const std::function<bool(Rgb)>& matches, glm::vec2 low,
                              glm::vec2 high) const {
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < Size.y; ++y)
            for (int x = 0; x < Size.x; ++x) {
                if (!matches(At(x, y))) continue;
                // The centre of the pixel, with y turned over because rows count from the top and
                // the box from the bottom. At a height of 1104, row 0 becomes 1103.5 and row 1103
                // becomes 0.5.
                const glm::vec2 p(x + 0.5f, Size.y - y - 0.5f);
                const bool in =
                    p.x >= low.x - 2 && p.y >= low.y - 2 && p.x <= high.x + 2 && p.y <= high.y + 2;
                // The conditional yields the counter itself, not a copy, so the increment lands in
                // the chosen one.
                ++(in ? inside : outside);
            }
        return {inside, outside};
    }
};

class WindowTest : public ::testing::Test {
protected:
    static bool HasWindowLibrary() {
        // The window library is looked for beside the runner's own executable.
        return fs::is_regular_file(fs::path(BRISKLET_RUNNER).parent_path() /
                                   Engine::FrontEndLibrary::FileName);
    }
    static bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

    // The reason the windowed tests cannot run here, or "".
    static std::string MissingForWindow() {
        if (!HasXvfb()) return "xvfb-run is not installed (scripts/setup installs xvfb)";
        if (!HasWindowLibrary())
            return "the window library was not built (SDL2, libepoxy or stb missing)";
#ifndef BRISKLET_TEST_DECODES_PNG
        // Without the decoder Screenshot would return an empty picture, so the tests are skipped
        // instead of failing on its size.
        return "stb_image.h is not installed to read the screenshot";
#endif
        return "";
    }

    static std::string Read(const fs::path& file) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Outcome Run(const std::string& prefix, const std::string& arguments) const {
        const fs::path err = m_Dir / "stderr.txt";
        // Paths are quoted for the shell, while prefix and arguments go in as they are so that
        // they can hold several words; callers quote the paths inside them. The data folder is in
        // the scratch folder, which keeps runs apart.
        const std::string command = prefix + " '" + BRISKLET_RUNNER + "' --data-dir '" +
                                    (m_Dir / "data").string() + "' " + arguments +
                                    " >/dev/null 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, and WEXITSTATUS has a meaning only when WIFEXITED
        // holds.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(err)};
    }

    // Runs the runner in a window on a virtual screen of that size and reads its screenshot.
    Picture Screenshot(Size2 screen, const std::string& arguments) const {
        const fs::path shot = m_Dir / "shot.png";
        // Under the sanitizers leaks go unchecked here: Mesa's drivers and D-Bus keep
        // allocations past exit in libraries they unload, which LeakSanitizer cannot name.
        // Tests run in parallel, so each starts its search for a free display elsewhere.
        const std::string xvfb = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " +
                                 std::to_string(100 + getpid() % 800) + " -s '-screen 0 " +
                                 Engine::FormatResolution(screen) + "x24'";
        const Outcome outcome = Run(xvfb, arguments + " --screenshot '" + shot.string() + "'");
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        // The runner also exits with 0 when it falls back to running headless, so the exit code
        // alone would not show that the window failed to open.
        EXPECT_EQ(outcome.Err.find("no window"), std::string::npos) << outcome.Err;
        Picture picture;
#ifdef BRISKLET_TEST_DECODES_PNG
        int channels = 0;
        // The final 3 makes stb deliver RGB whatever the file holds; channels receives the file's
        // own count and is not used.
        unsigned char* pixels =
            stbi_load(shot.c_str(), &picture.Size.x, &picture.Size.y, &channels, 3);
        if (!pixels) {
            // FAIL cannot be used here, as it returns nothing and this function must return a
            // Picture.
            ADD_FAILURE() << "no screenshot at " << shot << ": " << outcome.Err;
            return picture;
        }
        // Copied, so that stb's buffer can be freed before the picture is returned.
        picture.Pixels.assign(
            pixels, pixels + static_cast<std::size_t>(picture.Size.x * picture.Size.y * 3));
        stbi_image_free(pixels);
#endif
        return picture;
    }

    // Declared before m_Dir, which takes its path from it.
    TestSupport::ScratchFolder m_Scratch;
    fs::path m_Dir = m_Scratch.Path();
};

TEST_F(WindowTest, DrawsTheGameSceneIntoAScreenshotOfTheWindowsSize) {
    // GTEST_SKIP returns from the function it stands in, so the check is repeated in the test
    // bodies and not hidden in a helper.
    if (const std::string missing = MissingForWindow(); !missing.empty()) GTEST_SKIP() << missing;
    // The resolution is fixed because the pixel positions below depend on it. The virtual screen
    // is larger in both directions, so the window fits.
    const Picture picture = Screenshot({1280, 1400}, "--frames 120 --resolution 621x1104");
    ASSERT_EQ(picture.Size, Size2(621, 1104));

    std::set<int> colours;
    // Each colour is packed into one int, red highest: (255, 128, 0) becomes 0xFF8000. The i + 2
    // bound keeps to whole pixels.
    for (std::size_t i = 0; i + 2 < picture.Pixels.size(); i += 3)
        colours.insert(picture.Pixels[i] << 16 | picture.Pixels[i + 1] << 8 |
                       picture.Pixels[i + 2]);
    // A blank or single-coloured picture would also have the right size; many distinct colours
    // show that something was drawn.
    EXPECT_GE(colours.size(), 50u);

    // Sky above, through the main camera (between its horizon and zenith
    // colours), and the ground below it.
    const Engine::SkySettings sky;
    const Rgb top = picture.At(310, 5);
    const auto between = [](int value, float a, float b) {
        // The settings are fractions and the pixels bytes, hence the 255. With 0.5 and 0.8 the
        // accepted range is 125.5 to 206, the 2 on each side allowing for rounding. Either end may
        // be the larger, so the order is settled by min and max.
        return value >= std::min(a, b) * 255 - 2 && value <= std::max(a, b) * 255 + 2;
    };
    EXPECT_TRUE(between(top.R, sky.Zenith.r, sky.Horizon.r)) << top.R;
    EXPECT_TRUE(between(top.G, sky.Zenith.g, sky.Horizon.g)) << top.G;
    EXPECT_TRUE(between(top.B, sky.Zenith.b, sky.Horizon.b)) << top.B;
    const Rgb bottom = picture.At(310, 1100);
    // The three channel differences are summed, so ground and sky may differ in any of them.
    EXPECT_GT(std::abs(bottom.R - top.R) + std::abs(bottom.G - top.G) + std::abs(bottom.B - top.B),
              60);
}

TEST_F(WindowTest, TheWindowKeepsPhoneProportionsWithinTheDesktop) {
    if (const std::string missing = MissingForWindow(); !missing.empty()) GTEST_SKIP() << missing;
    const Size2 desktop{1280, 1024};
    // No resolution is given, which leaves the runner to choose the window's size from the
    // desktop.
    const Picture picture = Screenshot(desktop, "--frames 3");
    EXPECT_EQ(picture.Size, Engine::FitToDesktop(Engine::DefaultResolution, desktop));
}

TEST_F(WindowTest, DrawsTheUiWithTextSlicedSpritesAndMasks) {
    if (const std::string missing = MissingForWindow(); !missing.empty()) GTEST_SKIP() << missing;
    const fs::path content = m_Dir / "content";
    fs::create_directories(content / "Scenes");
    fs::create_directories(content / "Sprites/Ui");
    // Only the one sprite that the scene below names is copied, image and description together.
    for (const char* file : {"ButtonGreen.png", "ButtonGreen.json"})
        fs::copy_file(fs::path(BRISKLET_SOURCE_DIR) / "content/Sprites/Ui" / file,
                      content / "Sprites/Ui" / file);
    // The stream is a temporary, closed at the end of this statement, so the scene is fully on
    // disk before the runner starts.
    std::ofstream(content / "Scenes/Intro.json") << R"({"objects": [{
        "name": "Canvas", "components": [{"type": "Canvas", "ReferenceResolution": [1080, 1920]}],
        "children": [
            {"name": "Back", "components": [
                {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
                {"type": "Image", "Color": [0.1, 0.1, 0.3, 1]}]},
            {"name": "Title", "components": [
                {"type": "RectTransform", "AnchoredPosition": [0, 400], "SizeDelta": [1000, 300]},
                {"type": "Text", "Text": "HELLO", "FontSize": 200, "Color": [1, 1, 0, 1]}]},
            {"name": "Button", "components": [
                {"type": "RectTransform", "AnchoredPosition": [0, -300], "SizeDelta": [600, 200]},
                {"type": "Image", "Sprite": "Ui/ButtonGreen", "Type": "Sliced"}]},
            {"name": "Window", "components": [
                {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0, 0],
                 "AnchoredPosition": [100, 100], "SizeDelta": [300, 300]},
                {"type": "Mask", "ShowMaskGraphic": false}, {"type": "Image"}],
             "children": [{"name": "Big", "components": [
                {"type": "RectTransform", "SizeDelta": [3000, 3000]},
                {"type": "Image", "Color": [1, 0, 0, 1]}]}]}
        ]}]})";

    const Picture picture = Screenshot(
        {1280, 1400}, "--frames 3 --resolution 621x1104 --content '" + content.string() + "'");
    ASSERT_EQ(picture.Size, Size2(621, 1104));
    // Reference units to pixels: the canvas keeps the reference width across the screen.
    const float unit = 621.0f / 1080.0f;
    const glm::vec2 centre(621 / 2.0f, 1104 / 2.0f);

    // The red child is 3000 units wide, but its masked parent covers only 100 to 400 units from
    // the bottom-left corner, or 57.5 to 230 pixels.
    const auto [red, redOutside] =
        picture.Count([](Rgb c) { return c.R > 200 && c.G < 60 && c.B < 60; },
                      glm::vec2(100 * unit), glm::vec2(400 * unit));
    // 300 units are 172.5 pixels, so about 29756 red pixels are expected, give or take 5 percent.
    // Too few would mean that the mask hides its content, too many that it does not clip.
    EXPECT_NEAR(red, 300 * unit * 300 * unit, 0.05 * 300 * unit * 300 * unit);
    EXPECT_EQ(redOutside, 0);

    // The title is centred 400 units above the middle and is 300 high, so it spans 250 to 550.
    const auto [yellow, yellowOutside] =
        picture.Count([](Rgb c) { return c.R > 200 && c.G > 200 && c.B < 100; },
                      centre + glm::vec2(-500, 250) * unit, centre + glm::vec2(500, 550) * unit);
    // Letters fill only part of their box, so a floor is checked instead of an area.
    EXPECT_GT(yellow, 1000);
    EXPECT_EQ(yellowOutside, 0);

    // Centred 300 units below the middle and 200 high, the button spans -400 to -200.
    const auto [green, greenOutside] =
        picture.Count([](Rgb c) { return c.G > 140 && c.R < 120 && c.B < 120; },
                      centre + glm::vec2(-300, -400) * unit, centre + glm::vec2(300, -200) * unit);
    // The button is 345 by 115 pixels; 0.6 of that is 23805. The rest is left for shading and
    // corners that do not match the green test.
    EXPECT_GT(green, 0.6 * 600 * unit * 200 * unit);
    EXPECT_EQ(greenOutside, 0);
}

TEST_F(WindowTest, WithoutADisplayTheRunnerSaysSoInOneLineAndRunsHeadless) {
    // Both variables are removed, so neither an X11 nor a Wayland display can be found even on a
    // desktop machine.
    const Outcome outcome = Run("env -u DISPLAY -u WAYLAND_DISPLAY", "--frames 5");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(std::count(outcome.Err.begin(), outcome.Err.end(), '\n'), 1) << outcome.Err;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // starts-with test.
    EXPECT_EQ(outcome.Err.rfind("brisklet: no window (", 0), 0u) << outcome.Err;
    EXPECT_NE(outcome.Err.find("; running headless\n"), std::string::npos) << outcome.Err;
}

}  // namespace
}  // namespace RenderTest
