// The gun HUD's committed sprites against what their tool draws.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

#ifdef BRISKLET_HAS_HUDSPRITES
#include "hudsprites/HudSprites.h"
#endif

namespace {

namespace fs = std::filesystem;

#ifdef BRISKLET_HAS_HUDSPRITES

// Asks the sprite tool which files under a content folder differ from what it draws, first for the
// committed folder and then for a copy spoilt on purpose; without BRISKLET_HAS_HUDSPRITES one
// skipped test takes their place.
TEST(HudSpritesTest, TheCommittedSpritesAreWhatTheToolDraws) {
    EXPECT_EQ(HudSprites::StaleSprites(fs::path(BRISKLET_SOURCE_DIR) / "content"),
              std::vector<std::string>{});
}

TEST(HudSpritesTest, AChangedOrMissingSpriteIsNamed) {
    TestSupport::ScratchFolder folder;
    const fs::path hud = folder.Path() / "Sprites" / "Hud";
    fs::create_directories(hud.parent_path());
    fs::copy(fs::path(BRISKLET_SOURCE_DIR) / "content" / "Sprites" / "Hud", hud,
             fs::copy_options::recursive);
    // Another sprite's image makes BulletIcon wrong while its file still exists; the removal below
    // covers the missing file.
    fs::copy_file(hud / "RedDot.png", hud / "BulletIcon.png", fs::copy_options::overwrite_existing);
    fs::remove(hud / "Guns" / "M4.png");
    EXPECT_EQ(HudSprites::StaleSprites(folder.Path()),
              (std::vector<std::string>{"BulletIcon", "Guns/M4"}));
}

#else

TEST(HudSpritesTest, NeedsStb) {
    GTEST_SKIP() << "the HUD sprite tool is built only where stb is installed";
}

#endif

}  // namespace
