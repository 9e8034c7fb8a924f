// The gun HUD: the bullet counter and the previous and next gun buttons.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "PlayerFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/Registry.h"

namespace {

// Plays a level with the fixture's six guns and reads the HUD back out of the scene: the counter
// text, the box widths and the gun each button holds. Some tests change guns directly and then
// call LoadGuns or UpdateBullets; others use the pointer or a button click and expect the panel to
// follow by itself. The neighbour rules run as a table of cases over the same started level.
class GunStatePanelTest : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        StartPlaying();
    }
    std::optional<GunType> Offered(const char* button) {
        const auto* gunButton = Find(std::string("Canvas/GunStatePanel/Guns/") + button)
                                    .GetComponent<Brisklet::GunButton>();
        // Reads the button's own flag, so a hidden Guns parent does not count as no offer.
        if (!gunButton->GetObject().ActiveSelf()) return std::nullopt;
        EXPECT_NE(gunButton->Gun(), nullptr);
        return gunButton->Gun()->GunType;
    }
    float Width(const std::string& path) {
        return Find(path).GetComponent<Engine::RectTransform>()->SizeDelta.x;
    }
};

// Guns by unlock level: Sniper, Minigun, RocketLauncher, AirStrike (level 1), M4 (2), Shotgun (3).
struct ButtonCase {
    // Only membership counts: the cases list M4 before AirStrike, yet the neighbours follow the
    // unlock order.
    std::vector<GunType> Unlocked;
    GunType Current;
    std::optional<GunType> Previous;
    std::optional<GunType> Next;
};

class GunButtonsTest : public GunStatePanelTest,
                       public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(GunButtonsTest, OfferTheNeighboursAmongTheUnlockedGuns) {
    const ButtonCase& c = GetParam();
    Select(c.Current);
    // The locks are written after the selection, so the case alone decides what LoadGuns sees.
    for (Gun* gun : Player().GetGuns())
        gun->IsUnlocked = std::ranges::find(c.Unlocked, gun->GunType) != c.Unlocked.end();
    Panel().LoadGuns();
    EXPECT_EQ(Offered("Previous"), c.Previous);
    EXPECT_EQ(Offered("Next"), c.Next);
}

using G = GunType;
// With six guns AirStrike is fourth, between RocketLauncher and M4, while Sniper is first and
// wraps back to Shotgun. In the last case Minigun, first of the three, stands in for Sniper: one
// back wraps to AirStrike, one on is RocketLauncher.
INSTANTIATE_TEST_SUITE_P(
    UnlockedCounts, GunButtonsTest,
    ::testing::Values(
        ButtonCase{{}, G::Sniper, std::nullopt, std::nullopt},
        ButtonCase{{G::Sniper}, G::Sniper, std::nullopt, std::nullopt},
        // Two: only the previous button, always the other gun.
        ButtonCase{{G::Sniper, G::M4}, G::Sniper, G::M4, std::nullopt},
        ButtonCase{{G::Sniper, G::M4}, G::M4, G::Sniper, std::nullopt},
        // Six, wrapping at both ends of the unlock order.
        ButtonCase{{G::Sniper, G::Minigun, G::RocketLauncher, G::M4, G::AirStrike, G::Shotgun},
                   G::Sniper,
                   G::Shotgun,
                   G::Minigun},
        ButtonCase{{G::Sniper, G::Minigun, G::RocketLauncher, G::M4, G::AirStrike, G::Shotgun},
                   G::AirStrike,
                   G::RocketLauncher,
                   G::M4},
        ButtonCase{{G::Sniper, G::Minigun, G::RocketLauncher, G::M4, G::AirStrike, G::Shotgun},
                   G::Shotgun,
                   G::M4,
                   G::Sniper},
        // A current gun that is not unlocked counts as the first.
        ButtonCase{{G::Minigun, G::RocketLauncher, G::AirStrike},
                   G::Sniper,
                   G::AirStrike,
                   G::RocketLauncher}));

TEST_F(GunStatePanelTest, TheCounterShowsTheCurrentGunsBulletsAndSizesItsBoxes) {
    const auto& text = *Find("Canvas/GunStatePanel/Text").GetComponent<Engine::Text>();
    EXPECT_EQ(text.Value, "3");
    EXPECT_FLOAT_EQ(Width("Canvas/GunStatePanel/Text"), 80);
    EXPECT_FLOAT_EQ(Width("Canvas/GunStatePanel/Background"), 130);
    Select(GunType::Minigun);
    PressAndZoom();
    Step(1);
    Release();
    // Compared with the live magazine, so the check holds however many shots the automatic gun got
    // off.
    EXPECT_EQ(text.Value, std::to_string(GunOf(GunType::Minigun).MagazineBulletCount));

    // No magazine: no count and the narrowest boxes.
    Select(GunType::AirStrike);
    Panel().UpdateBullets();
    EXPECT_EQ(text.Value, "");
    // The background stays 50 wider than the text: 80 and 130 for one digit, 40 and 90 for none.
    EXPECT_FLOAT_EQ(Width("Canvas/GunStatePanel/Text"), 40);
    EXPECT_FLOAT_EQ(Width("Canvas/GunStatePanel/Background"), 90);
}

TEST_F(GunStatePanelTest, ClickingAGunButtonSwitchesAndSavesTheChoice) {
    Panel().LoadGuns();
    // Sniper is first in the unlock order, so its previous gun wraps to the last one unlocked.
    ASSERT_EQ(Offered("Previous"), GunType::AirStrike);
    Find("Canvas/GunStatePanel/Guns/Previous").GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Player().CurrentGun()->GunType, GunType::AirStrike);
    EXPECT_EQ(Brisklet::Registry::SelectedGun(), GunType::AirStrike);
    EXPECT_EQ(app->GetTrace().Count("RegistrySave"), 1u);
    // LoadGuns is not called again here, so the click itself must have refreshed both buttons.
    EXPECT_EQ(Offered("Next"), GunType::Sniper);
}

TEST_F(GunStatePanelTest, TheButtonsHideWhileZoomedAndComeBackAfter) {
    PressAndZoom();
    EXPECT_FALSE(Active("Canvas/GunStatePanel/Guns"));
    Release();
    // The buttons are checked only once the crosshair has closed; StepUntil gives -1 if it never
    // does.
    ASSERT_GE(StepUntil(Brisklet::CrosshairStatus::Closed), 0);
    EXPECT_TRUE(Active("Canvas/GunStatePanel/Guns"));
}

}  // namespace
