/*
 * Checks the browser input rules with no page involved: which finger or mouse press acts as the
 * pointer, what a browser key is called in the game, and which keys the page keeps for itself.
 * PointerFinger remembers its finger between calls, so the order of the calls in its tests
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/BrowserKeys.h"
#include "engine/render/PointerFinger.h"

namespace RenderTest {
namespace {

TEST(PointerFingerTest, TheFirstFingerDownIsThePointerUntilItLifts) {
    Engine::PointerFinger pointer;
    // Down answers whether this finger became the pointer.
    EXPECT_TRUE(pointer.Down(7));
    // A second finger neither takes over, moves nor releases the pointer.
    EXPECT_FALSE(pointer.Down(8));
    EXPECT_FALSE(pointer.Moves(8));
    EXPECT_FALSE(pointer.Up(8));
    EXPECT_TRUE(pointer.Moves(7));
    EXPECT_TRUE(pointer.Up(7));
    // Once it lifted, nothing is the pointer until the next finger comes down.
    EXPECT_FALSE(pointer.Moves(7));
    EXPECT_FALSE(pointer.Up(7));
    // Finger 8 was turned down earlier and is not promoted when 7 lifts; it has to come down anew.
    EXPECT_TRUE(pointer.Down(8));
    EXPECT_TRUE(pointer.Moves(8));
}

TEST(PointerFingerTest, AMouseMovingWithoutAPressIsNotThePointer) {
    // An id that differs from the touch ids used here, so that finger 0 and the mouse are told
    // apart.
    constexpr int Mouse = -1;
    Engine::PointerFinger pointer;
    EXPECT_FALSE(pointer.Moves(Mouse));
    EXPECT_FALSE(pointer.Up(Mouse));
    EXPECT_TRUE(pointer.Down(Mouse));
    EXPECT_FALSE(pointer.Down(0));  // a touch while the mouse is pressed
    EXPECT_TRUE(pointer.Up(Mouse));
}

TEST(BrowserKeysTest, BrowserKeyNamesBecomeTheNamesTheGameReads) {
    // Letters come out in upper case, a few names are translated, and an empty name stays empty.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"F5", "F5"},
        {"F12", "F12"},
        {"a", "A"},
        {"Z", "Z"},
        {"7", "7"},
        {" ", "Space"},
        {"Enter", "Return"},
        {"ArrowLeft", "Left"},
        {"ArrowUp", "Up"},
        {"Escape", "Escape"},
        {"", ""},
    };
    for (const auto& [browser, sdl] : cases)
        EXPECT_EQ(Engine::SdlKeyNameOfBrowserKey(browser), sdl) << '"' << browser << '"';
}

TEST(BrowserKeysTest, ThePageKeepsDeveloperAndScrollingKeysAndLetsTheRestThrough) {
    struct Case {
        const char* Key;
        bool WithModifier;
        bool Kept;
    };
    // F alone and Fx show that starting with F does not make a function key. A modifier gives even
    // F5 back to the browser.
    for (const Case& c : {Case{"F5", false, true}, Case{"F12", false, true},
                          Case{"F1", false, true}, Case{" ", false, true},
                          Case{"ArrowDown", false, true}, Case{"PageUp", false, true},
                          Case{"F5", true, false},  // Ctrl+F5: the browser's hard reload
                          Case{"r", true, false}, Case{"+", true, false}, Case{"0", true, false},
                          Case{"-", true, false}, Case{"a", false, false},
                          Case{"Escape", false, false}, Case{"F", false, false},
                          Case{"Fx", false, false}})
        EXPECT_EQ(Engine::PageKeepsBrowserKey(c.Key, c.WithModifier), c.Kept)
            << '"' << c.Key << '"' << (c.WithModifier ? " with a modifier" : "");
}

}  // namespace
}  // namespace RenderTest
