// The level-progress bar of the shipped play HUD: its pins, caps and fill for
// a window of the block of ten.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Trace.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "game/ui/LevelProgressBar.h"
#include "tests/screens/ScreensFixture.h"

using namespace ScreensTest;

namespace {

using Brisklet::LevelProgressType;
using T = LevelProgressType;

// Loads hand-made windows into the bar of a running game and reads back the sprites, tints, fill
// and visibility of its parts. A window has eleven nodes: the first and last are the caps, and
// nodes 1 to 9 are the pins of the same number. CurrentIndex marks where the player stands, and
// pins below it count as passed. SetUp starts the screens once, so a test may call Load repeatedly
// on the same bar, and each Load has to replace everything the previous one set.
class LevelProgressBarTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        StartWithScreens();
    }
    Brisklet::LevelProgressBar& Bar() { return *Gui().PlayPanel->LevelProgressBar; }
    const Engine::Image& ImageAt(const std::string& path) {
        return *Element("PlayPanel/LevelProgressBar/" + path).GetComponent<Engine::Image>();
    }
    bool PinShown(int pin) {
        // Reads the pin's own flag and not that of its parents, so the answer holds even while the
        // bar or the play panel is hidden.
        return Element("PlayPanel/LevelProgressBar/Pin" + std::to_string(pin)).ActiveSelf();
    }
    // A window with a gun on every pin.
    static Brisklet::SubLevelProgressData Guns(int current) {
        Brisklet::SubLevelProgressData data;
        data.CurrentIndex = current;
        // Fills only the nine pins and leaves both caps at their default.
        for (std::size_t i = 1; i <= 9; ++i) data.Levels[i] = T::GunM4;
        return data;
    }
};

TEST_F(LevelProgressBarTest, TheFillRunsFromTheNodeBeforeToTheCurrentAndPinsBeforeItArePassed) {
    struct Case {
        int current;
        float from;
        float to;
    };
    // The first node, one in the middle and the end cap. The fill starts at the node before the
    // current one, so node 3 runs from 0.181 to 0.263 and node 1 starts from nothing.
    for (const Case& c : {Case{1, 0, 0.1f}, Case{3, 0.181f, 0.263f}, Case{10, 0.77f, 0.853f}}) {
        Bar().Load(Guns(c.current));
        const Engine::TweenHandle fill = Bar().DoFillAnimation();
        EXPECT_FLOAT_EQ(ImageAt("Fill").FillAmount, c.from) << c.current;
        StepSeconds(0.35);
        EXPECT_FLOAT_EQ(ImageAt("Fill").FillAmount, c.to) << c.current;
        for (int pin = 1; pin <= 9; ++pin) {
            // The current pin itself is not passed yet. With 3 as current, pins 1 and 2 are
            // coloured and 3 to 9 are blank; with 10, the end cap, all nine are passed.
            const bool passed = pin < c.current;
            const std::string path = "Pin" + std::to_string(pin);
            EXPECT_EQ(ImageAt(path).Sprite,
                      passed ? "Ui/Progress/PinGun" : "Ui/Progress/PinBlank")
                << "current " << c.current << " pin " << pin;
            EXPECT_EQ(ImageAt(path + "/Icon").Tint,
                      passed ? Engine::Color(1) : Brisklet::LevelProgressBar::Grey)
                << "current " << c.current << " pin " << pin;
            // The icon does not depend on progress; only its tint and the background behind it do.
            EXPECT_EQ(ImageAt(path + "/Icon").Sprite, "Hud/Guns/M4");
        }
    }
}

TEST_F(LevelProgressBarTest, EachKindHasItsIconAndPassedBackgroundAndEmptyNodesHideTheirPin) {
    Brisklet::SubLevelProgressData data;
    // Splits the window so that both looks occur: pins 1 to 4 are passed, 6 to 9 are not, and the
    // empty nodes 5 and 8 fall on either side.
    data.CurrentIndex = 6;
    data.Levels = {T::None,       T::GiftBox,    T::CarLevel, T::ZombieBoss, T::GunShotgun,
                   T::None,       T::GunShotgun, T::GiftBox,  T::None,       T::ZombieBaseball,
                   T::None};
    Bar().Load(data);
    struct Case {
        int pin;
        const char* icon;
        const char* background;  // nullptr: hidden
        bool grey;
    };
    // The shotgun on pins 4 and 6 shows the same kind passed and not passed. The gift box on pin 7
    // has the blank background of a pin still to come but keeps its full colour, unlike the gun on
    // 6 and the zombie on 9.
    for (const Case& c :
         {Case{1, "Ui/Progress/GiftBox", "Ui/Progress/PinGiftBox", false},
          Case{2, "Ui/Progress/CarLevel", "Ui/Progress/PinCar", false},
          Case{3, "Ui/StatBoss", "Ui/Progress/PinZombie", false},
          Case{4, "Hud/Guns/Shotgun", "Ui/Progress/PinGun", false}, Case{5, "", nullptr, false},
          Case{6, "Hud/Guns/Shotgun", "Ui/Progress/PinBlank", true},
          Case{7, "Ui/Progress/GiftBox", "Ui/Progress/PinBlank", false},
          Case{8, "", nullptr, false},
          Case{9, "Ui/StatBaseball", "Ui/Progress/PinBlank", true}}) {
        // A hidden pin has no icon or background worth comparing, so the loop goes on to the next
        // case after this check.
        ASSERT_EQ(PinShown(c.pin), c.background != nullptr) << c.pin;
        if (!c.background) continue;
        const std::string path = "Pin" + std::to_string(c.pin);
        EXPECT_EQ(ImageAt(path + "/Icon").Sprite, c.icon) << c.pin;
        EXPECT_EQ(ImageAt(path).Sprite, c.background) << c.pin;
        EXPECT_EQ(ImageAt(path + "/Icon").Tint.r, c.grey ? 0.25f : 1.0f) << c.pin;
    }
}

TEST_F(LevelProgressBarTest, CapsShowTheirMaskGraphicOnlyForAChestOrABonusLevelAndAreNeverGrey) {
    const auto mask = [&](const char* name) {
        return Element(std::string("PlayPanel/LevelProgressBar/") + name)
            .GetComponent<Engine::Mask>()
            ->ShowMaskGraphic;
    };
    struct Case {
        T start;
        T end;
        bool startMask;
        bool endMask;
    };
    // Each of the first two cases pairs a cap that shows its mask graphic with one that does not,
    // on opposite ends, so a mix-up of start and end is noticed. The third has no caps at all.
    for (const Case& c : {Case{T::GiftBox, T::ZombieFootball, true, false},
                          Case{T::GunSniper, T::CarLevel, false, true},
                          Case{T::None, T::None, false, false}}) {
        Brisklet::SubLevelProgressData data;
        data.Levels.front() = c.start;
        data.Levels.back() = c.end;
        Bar().Load(data);
        EXPECT_EQ(mask("StartMask"), c.startMask);
        EXPECT_EQ(mask("EndMask"), c.endMask);
        // An empty cap hides its image, just as an empty node hides its pin.
        EXPECT_EQ(Element("PlayPanel/LevelProgressBar/StartMask/StartImage").ActiveSelf(),
                  c.start != T::None);
        if (c.end != T::None)
            EXPECT_EQ(ImageAt("EndMask/EndImage").Tint, Engine::Color(1));
    }
}

// The first window fills all nine pins and the second has only a start cap, so whatever is still
// visible afterwards could only be left over from the first.
TEST_F(LevelProgressBarTest, AReloadClearsWhatTheLastWindowShowed) {
    Bar().Load(Guns(5));
    Brisklet::SubLevelProgressData empty;
    empty.Levels.front() = T::GiftBox;
    Bar().Load(empty);
    for (int pin = 1; pin <= 9; ++pin) EXPECT_FALSE(PinShown(pin)) << pin;
    EXPECT_FALSE(Element("PlayPanel/LevelProgressBar/EndMask/EndImage").ActiveSelf());
    // One entry for each Load. Starting the screens in SetUp adds none.
    EXPECT_EQ(app->GetTrace().Count("ProgressBarShown"), 2u);
}

}  // namespace
