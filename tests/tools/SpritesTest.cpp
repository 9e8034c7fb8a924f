// The committed interface and HUD sprites against what their tool draws.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

#ifdef BRISKLET_HAS_SPRITES
#include "sprites/Sprites.h"
#endif

namespace {

namespace fs = std::filesystem;

#ifdef BRISKLET_HAS_SPRITES

TEST(SpritesTest, TheCommittedSpritesAreWhatTheToolDraws) {
    EXPECT_EQ(SpriteTool::StaleSprites(fs::path(BRISKLET_SOURCE_DIR) / "content"),
              std::vector<std::string>{});
}

// Works on a scratch copy, so the committed sprites stay untouched while a picture, a missing file
// and a border are each spoiled in turn.
TEST(SpritesTest, AChangedOrMissingSpriteOrBorderIsNamed) {
    TestSupport::ScratchFolder folder;
    const fs::path sprites = folder.Path() / "Sprites";
    fs::copy(fs::path(BRISKLET_SOURCE_DIR) / "content" / "Sprites", sprites,
             fs::copy_options::recursive);
    // The result is still a readable picture, so the difference has to be found in its content.
    fs::copy_file(sprites / "Hud" / "RedDot.png", sprites / "Hud" / "BulletIcon.png",
                  fs::copy_options::overwrite_existing);
    fs::remove(sprites / "Hud" / "Guns" / "M4.png");
    // The temporary stream closes at the end of this statement, so the new border is on disk
    // before the check reads it.
    std::ofstream(sprites / "Ui" / "Pill.json") << "{\"Border\": [1, 2, 3, 4]}\n";
    // The comparison fixes the order too: Ui comes before Hud, and names carry no extension.
    EXPECT_EQ(SpriteTool::StaleSprites(folder.Path()),
              (std::vector<std::string>{"Ui/Pill", "Hud/BulletIcon", "Hud/Guns/M4"}));
}

#else

TEST(SpritesTest, NeedsStb) {
    GTEST_SKIP() << "the sprite tool is built only where stb is installed";
}

#endif

}  // namespace
