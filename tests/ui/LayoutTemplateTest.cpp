/*
 * Builds a main menu from a template in the test's own data folder and checks it from two sides:
 * the draw list the UI makes of it, and the clicks its start button reports. The component
 * registry is made once and shared by the tests, while the content and the menu are set up anew
 * for each one. The content has to be installed before the template can be instantiated, which the
 * order of the fixture's members ensures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScriptActions.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

// Static, so the reference handed to InstallContent outlives each fixture that uses it.
const ComponentRegistry& Registry() {
    static const ComponentRegistry registry = [] {
        ComponentRegistry r;
        RegisterEngineComponents(r);
        return r;
    }();
    return registry;
}

// Gives the first item of that name, or null. The pointer leads into the caller's vector, so the
// list must be kept as long as the result is used.
const DrawItem* Find(const std::vector<DrawItem>& items, const std::string& name) {
    for (const DrawItem& item : items)
        if (item.Element->Name() == name) return &item;
    return nullptr;
}

class LayoutTemplateTest : public UiFixture {
protected:
    // A layout of engine components only, kept beside the test.
    Resources& resources = InstallContent(app, BRISKLET_SOURCE_DIR "/tests/ui/data", Registry());
    Object& root = Instantiate(scene, *resources.RequireTemplate("Ui/MainMenu"));
};

TEST_F(LayoutTemplateTest, TheMainMenuDrawsWhatItsTemplateSays) {
    const std::vector<DrawItem> items = ui.BuildDrawList();
    const DrawItem* fill = Find(items, "Fill");
    const DrawItem* button = Find(items, "StartButton");
    const DrawItem* label = Find(items, "Label");
    // Stops the test here if an element was not drawn, as the lines below dereference all three.
    ASSERT_TRUE(fill && button && label);
    EXPECT_FLOAT_EQ(std::get<ImageDraw>(fill->Content).FillAmount, 0.35f);
    EXPECT_EQ(std::get<ImageDraw>(fill->Content).Type, ImageType::SlicedFilled);
    // 600 x 180, centred 300 below the middle of the screen.
    EXPECT_EQ(button->ScreenRect, (UiRect{{240, 570}, {600, 180}}));
    const std::vector<TextRun>& runs = std::get<TextDraw>(label->Content).Runs;
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].Text, "PLAY");
    EXPECT_TRUE(runs[0].Style.Bold);
    EXPECT_EQ(runs[0].Style.FontSize, 80);
}

TEST_F(LayoutTemplateTest, ItsStartButtonClicksByTapAndByScript) {
    Button* start = root.Find("MainMenu/StartButton")->GetComponent<Button>();
    int clicks = 0;
    const Subscription subscription = start->Clicked().Subscribe([&] { ++clicks; });
    // The middle of the button's rectangle: 240 + 600 / 2 and 570 + 180 / 2.
    Tap({540, 660});
    EXPECT_EQ(clicks, 1);

    InputScript& script = app.Install(std::make_unique<InputScript>());
    RegisterUiScriptActions(script);
    script.LoadText(R"({"frame":1,"action":"button","path":"Canvas/MainMenu/StartButton"})",
                    "menu.jsonl");
    Step();
    // Up from 1 to 2: the scripted press has to reach the same Clicked event as the tap, and just
    // once.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
