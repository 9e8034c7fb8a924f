/*
 * Checks the scripted "button" action, which clicks a UI button named by its object path in a
 * given frame. The fixture installs an InputScript, registers the UI actions on it and builds one
 * menu button that counts its clicks. Tests load script lines as JSON text and then step the app
 * frame by frame. The miss cases spoil the button or the path first and expect a logged reason
 * instead of a click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/ui/UiScriptActions.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

class ScriptActionTest : public UiFixture {
protected:
    // The members below are initialized before this body runs, so the script is already installed.
    // Registration has to come before a test loads text that uses the action.
    ScriptActionTest() { RegisterUiScriptActions(script); }

    InputScript& script = app.Install(std::make_unique<InputScript>());
    // Declared before the button because the button's initializer uses it as the parent.
    Object& menu = AddElement(AddCanvas(), "MainMenu", Stretched());
    int clicks = 0;
    Button& start = AddButton(menu, "StartButton", At({0, 0}, {200, 100}), clicks);
};

TEST_F(ScriptActionTest, ClicksTheButtonAtItsPathInItsFrame) {
    script.LoadText(R"({"frame":3,"action":"button","path":"Canvas/MainMenu/StartButton"})",
                    "menu.jsonl");
    // Frames count from 1: two steps leave the count at 0, the third clicks, and the fourth must
    // not click again.
    Step();
    Step();
    EXPECT_EQ(clicks, 0);
    Step();
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_EQ(clicks, 1);
}

// A missing path and an empty one are both errors while loading, before any frame runs.
TEST_F(ScriptActionTest, ALineWithoutAPathIsRefusedAtLoad) {
    EXPECT_THROW(script.LoadText(R"({"frame":1,"action":"button"})", "bad.jsonl"), ScriptError);
    EXPECT_THROW(script.LoadText(R"({"frame":1,"action":"button","path":""})", "bad.jsonl"),
                 ScriptError);
}

struct MissCase {
    const char* Name;
    const char* Path;
    // Puts the button into the state under test; it does nothing where the path alone is at fault.
    std::function<void(Button&)> Spoil;
    const char* Logged;
};

void PrintTo(const MissCase& c, std::ostream* out) {
    *out << c.Name;
}

class ScriptActionMissTest : public ScriptActionTest,
                             public ::testing::WithParamInterface<MissCase> {};

TEST_P(ScriptActionMissTest, LogsWhyAndClicksNothing) {
    const MissCase& c = GetParam();
    c.Spoil(start);
    script.LoadText(std::string(R"({"frame":1,"action":"button","path":")") + c.Path + "\"}",
                    "miss.jsonl");
    // Capturing starts after the load, so the message has to come from the step that runs the
    // action.
    Log::Capture log;
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.Contains(c.Logged))
        << (log.Lines().empty() ? "nothing logged" : log.Lines().back());
}

// Inactive switches off the menu, not the button itself, so the check must take the parents into
// account. NoButton names an object that exists but has no button component.
INSTANTIATE_TEST_SUITE_P(
    Misses, ScriptActionMissTest,
    ::testing::Values(
        MissCase{"NoSuchObject", "Canvas/MainMenu/Missing", [](Button&) {}, "no object there"},
        MissCase{"NoSuchRoot", "Hud/StartButton", [](Button&) {}, "no object there"},
        MissCase{"NoButton", "Canvas/MainMenu", [](Button&) {}, "no enabled button there"},
        MissCase{"Inactive", "Canvas/MainMenu/StartButton",
                 [](Button& b) { b.GetObject().Parent()->SetActive(false); },
                 "the object is inactive"},
        MissCase{"NotInteractable", "Canvas/MainMenu/StartButton",
                 [](Button& b) { b.Interactable = false; }, "the button is not interactable"}),
    [](const ::testing::TestParamInfo<MissCase>& test) { return std::string(test.param.Name); });

}  // namespace
