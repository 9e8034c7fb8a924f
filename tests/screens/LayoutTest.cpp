// The shipped layout on every phone screen the game offers: every button lies
// on the screen, the play HUD leaves the gun band free, and only buttons (and
// the settings pop-up's body) take touches.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/render/Resolution.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Ui.h"
#include "game/GameComponents.h"

namespace {

// The gun HUD's band at the bottom of the play HUD, in reference units.
constexpr float GunBandHeight = 320;

// Builds the shipped canvas at one screen size per parameter, without starting a game, and checks
// the rectangles of the resulting draw list. The constructor registers the component types,
// installs the content, sets the screen size and only then instantiates the canvas. It switches
// every panel on, a combination made for checking them all in one pass. Each test then asks for a
// new draw list, filters it by element or ancestor name and compares pixels, with y growing
// upwards from the bottom edge.
class LayoutTest : public ::testing::TestWithParam<Engine::Size2> {
protected:
    LayoutTest() {
        // Both sets of component types have to be registered before the canvas template is
        // instantiated, since it uses engine and game components alike.
        Engine::RegisterEngineComponents(m_Registry);
        Brisklet::RegisterGameComponents(m_Registry);
        Engine::Resources& resources =
            Engine::InstallContent(app, BRISKLET_SOURCE_DIR "/content", m_Registry);
        Engine::Input::Of(app).SetScreenSize(Screen());
        canvas = &Engine::Instantiate(app.GetScene(), *resources.RequireTemplate("Ui/Canvas"));
        // Every panel at once, with the settings pop-up open.
        for (Engine::Object* panel : canvas->Children()) panel->SetActive(true);
        // The loop above reaches only the canvas's direct children, so the nested pop-up body
        // needs its own call.
        canvas->Find("SettingsPanel/InsidePanel")->SetActive(true);
    }

    Engine::Vec2 Screen() const { return Engine::Vec2(GetParam()); }
    // Builds the list anew on each call, so it reflects whatever the test has switched on or off
    // since the last one.
    std::vector<Engine::DrawItem> Items() { return Engine::Ui::Of(app).BuildDrawList(); }
    // Starts at the element itself, so a panel counts as being under its own name. Names are
    // compared whole, which means "Shop" matches neither "ShopButton" nor "ShopPanel", and the
    // match may be at any depth.
    static bool IsUnder(const Engine::Object& element, const std::string& panel) {
        for (const Engine::Object* o = &element; o; o = o->Parent())
            if (o->Name() == panel) return true;
        return false;
    }

    // Declared before app so that it is destroyed after it.
    Engine::ComponentRegistry m_Registry;
    Engine::App app;
    // Points to an object in app's scene and does not own it.
    Engine::Object* canvas = nullptr;
};

TEST_P(LayoutTest, EveryButtonLiesInsideTheScreen) {
    // Half a pixel of slack for the rounding of an element flush with an edge.
    const Engine::UiRect screen{{-0.5f, -0.5f}, Screen() + Engine::Vec2(1)};
    // A set, so buttons that share a name in different panels count once. The rectangles are still
    // checked for each of them.
    std::set<std::string> buttons;
    for (const Engine::DrawItem& item : Items()) {
        if (!item.Element->GetComponent<Engine::Button>()) continue;
        buttons.insert(item.Element->Name());
        const Engine::UiRect rect = item.ScreenRect;
        EXPECT_TRUE(screen.Contains(rect.Min) && screen.Contains(rect.Max()))
            << item.Element->Path() << " at " << rect.Min.x << "," << rect.Min.y << " size "
            << rect.Size.x << "x" << rect.Size.y;
    }
    // Compares the whole set, so a button that is no longer drawn fails as surely as a new one
    // that is not listed. Without this the loop would pass on an empty draw list. Adding, renaming
    // or removing a button in the layout means changing this list.
    EXPECT_EQ(buttons, (std::set<std::string>{"StartButton",
                                              "ClaimButton",
                                              "NoClaimButton",
                                              "ShopButton",
                                              "GunRoomButton",
                                              "RestartButton",
                                              "SettingsButton",
                                              "VibrationButton",
                                              "SoundButton",
                                              "PreviousButton",
                                              "NextButton",
                                              "ExitButton",
                                              "Star1",
                                              "Star2",
                                              "Star3",
                                              "Star4",
                                              "Star5",
                                              "SubmitButton",
                                              "CancelButton",
                                              "SkipButton",
                                              "WeaponTab",
                                              "CharacterTab",
                                              "CrosshairTab",
                                              "UnlockItemButton",
                                              "ShopRewardedButton"}));
}

// Each reward variant alone on the level-passed screen: every element it draws
// lies on the screen.
TEST_P(LayoutTest, EveryRewardVariantFitsTheScreen) {
    for (Engine::Object* panel : canvas->Children())
        panel->SetActive(panel->Name() == "LevelPassed");
    Engine::Object& passed = *canvas->Find("LevelPassed");
    // The second part is a size, not a corner: one pixel more than the screen, starting half a
    // pixel before it, leaves half a pixel on every side. A width of 1080 gives the range -0.5 to
    // 1080.5.
    const Engine::UiRect screen{{-0.5f, -0.5f}, Screen() + Engine::Vec2(1)};
    for (const char* variant : {"LightMainPanel", "SpinMainPanel", "BonusPanel", "MainPanel"}) {
        // Leaves exactly one variant active on each pass, undoing the previous one. It switches
        // the dimming layer off as well, hence the call after it.
        for (Engine::Object* child : passed.Children()) child->SetActive(child->Name() == variant);
        passed.Find("Dim")->SetActive(true);
        // Not every variant has to have an inner panel; where there is one, it is switched on so
        // that its contents are drawn and checked too.
        if (Engine::Object* inner = passed.Find(std::string(variant) + "/ActualPanel"))
            inner->SetActive(true);
        int drawn = 0;
        for (const Engine::DrawItem& item : Items()) {
            // The arrow's shaft reaches below the screen; only its tip is drawn.
            if (item.Element->Name() == "SuccessText") continue;
            ++drawn;
            const Engine::UiRect rect = item.ScreenRect;
            EXPECT_TRUE(screen.Contains(rect.Min) && screen.Contains(rect.Max()))
                << variant << ": " << item.Element->Path() << " at " << rect.Min.x << ","
                << rect.Min.y << " size " << rect.Size.x << "x" << rect.Size.y;
        }
        // Guards against an empty pass: a variant that drew next to nothing would meet every bound
        // above. The skipped element does not count.
        EXPECT_GT(drawn, 10) << variant;
    }
}

TEST_P(LayoutTest, ThePlayHudKeepsTheGunBandFreeAndItsCaptionOnScreen) {
    // The band is given in reference units while the draw list is in pixels. At a scale of 0.5 the
    // band would end at 160 pixels.
    const float scale = canvas->GetComponent<Engine::Canvas>()->ScaleFactor();
    // Set only when the level caption is among the checked elements, so the test cannot pass with
    // the caption missing from the list.
    bool caption = false;
    for (const Engine::DrawItem& item : Items()) {
        // The gun HUD is the one tenant of the band.
        if (!IsUnder(*item.Element, "PlayPanel") || IsUnder(*item.Element, "GunStatePanel"))
            continue;
        EXPECT_GE(item.ScreenRect.Min.y, GunBandHeight * scale) << item.Element->Path();
        EXPECT_LE(item.ScreenRect.Max().y, Screen().y) << item.Element->Path();
        caption = caption || item.Element->Name() == "LevelText";
    }
    EXPECT_TRUE(caption);
}

// Every panel is active here, so one pass over the draw list covers all of them. An image or text
// that accepts raycasts by oversight is caught even if it is invisible to the player as a control.
TEST_P(LayoutTest, OnlyButtonsAndThePopUpBodyTakeTouches) {
    for (const Engine::DrawItem& item : Items()) {
        const Engine::Object& element = *item.Element;
        if (!Engine::TakesRaycasts(element)) continue;
        // The shop, the gun room and the rating question cover the screen while they are open.
        if (IsUnder(element, "Shop") || IsUnder(element, "GunRoom") || IsUnder(element, "Rateus"))
            continue;
        // The pop-up body is recognised by its name alone, so renaming it in the layout would make
        // this fail.
        EXPECT_TRUE(element.GetComponent<Engine::Button>() || element.Name() == "InsidePanel")
            << element.Path() << " would swallow a press meant for aiming";
    }
}

// Each preset becomes a test of its own, named after its size, such as 1080x1920 for a width of
// 1080 and a height of 1920. Two presets of the same size would clash, as test names must be
// unique.
INSTANTIATE_TEST_SUITE_P(EveryPreset, LayoutTest, ::testing::ValuesIn(Engine::ResolutionPresets),
                         [](const auto& preset) {
                             return std::to_string(preset.param.x) + "x" +
                                    std::to_string(preset.param.y);
                         });

}  // namespace
