/*
 * Plays pointer and key input from JSON-lines scripts and checks that Input shows the same state
 * as it does after direct calls, and that bad scripts are refused with a message saying where the
 * trouble is. Script text enters InputScript through LoadText or Load, App::Step advances one
 * frame and runs the actions due in it, and the test then reads Input. Frames count from 1, so the
 * first Step is frame 1. Pressed and released flags describe just the latest frame, so they have
 * to be sampled between one Step and the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/support/ScratchFolder.h"

using namespace Engine;

namespace {

// The defaulted comparison lets whole recordings be compared as vectors, one element per frame.
struct Edges {
    bool Pressed;
    bool Held;
    bool Released;
    friend bool operator==(const Edges&, const Edges&) = default;
};

// The braces fill Edges by position, so the three calls must stay in the order of its fields.
Edges Read(const Input& input) {
    return {input.PointerPressedThisFrame(), input.PointerHeld(), input.PointerReleasedThisFrame()};
}

class InputScriptTest : public ::testing::Test {
protected:
    // Members are built in this order: the script is installed into an existing app, and before
    // Input is first asked for. InputOrderTest covers the opposite order.
    App app;
    InputScript& script = app.Install(std::make_unique<InputScript>());
    Input& input = Input::Of(app);
};

TEST_F(InputScriptTest, ScriptedPointerGivesTheSameEdgesAsDirectEvents) {
    script.LoadText(R"({"frame":2,"action":"pointer-down","x":10,"y":20}
{"frame":3,"action":"pointer-move","x":15,"y":25}
{"frame":5,"action":"pointer-up"})",
                    "tap.jsonl");
    std::vector<Edges> scripted;
    for (int i = 0; i < 6; ++i) {
        app.Step(1.0f / 60);
        scripted.push_back(Read(input));
        // The third Step is frame 3, the frame of the scripted move.
        if (i == 2) {
            EXPECT_EQ(input.PointerPosition(), Vec2(15, 25));
        }
    }

    App direct;
    Input& other = Input::Of(direct);
    std::vector<Edges> real;
    // Direct events go in before the Step with the same number, so that Step's frame is the one
    // that shows them.
    for (int frame = 1; frame <= 6; ++frame) {
        if (frame == 2) other.PointerDown({10, 20});
        if (frame == 3) other.PointerMove({15, 25});
        if (frame == 5) other.PointerUp();
        direct.Step(1.0f / 60);
        real.push_back(Read(other));
    }
    EXPECT_EQ(scripted, real);
    // Comparing the two recordings alone would pass if both were wrong in the same way, so the
    // rows are also spelled out. Row 2 has the press already held; row 5 has the release no longer
    // held.
    EXPECT_EQ(scripted, (std::vector<Edges>{{false, false, false},
                                            {true, true, false},
                                            {false, true, false},
                                            {false, true, false},
                                            {false, false, true},
                                            {false, false, false}}));
}

// The script holds no key-up line: the key must let go by itself on the next Step, ending both the
// press and the hold.
TEST_F(InputScriptTest, KeyActionsPressForOneFrame) {
    script.LoadText(R"({"frame":1,"action":"key","key":"F1"})", "keys.jsonl");
    app.Step(1.0f / 60);
    EXPECT_TRUE(input.KeyPressedThisFrame("F1"));
    EXPECT_TRUE(input.KeyHeld("F1"));
    app.Step(1.0f / 60);
    EXPECT_FALSE(input.KeyPressedThisFrame("F1"));
    EXPECT_FALSE(input.KeyHeld("F1"));
}

TEST_F(InputScriptTest, RegisteredActionsRunAtTheirFrame) {
    std::vector<uint64_t> frames;
    script.SetHandler(
        "debug", [](const nlohmann::json&) {},
        [&](App& a, const ScriptAction& action) {
            frames.push_back(a.GetTime().FrameCount());
            EXPECT_EQ(action.Line["command"], "progress");
        });
    // Frame 3 is listed before frame 1, with a comment and a blank line between them. The handler
    // must still see 1 and then 3, so actions run by frame number and not by their place in the
    // text.
    script.LoadText(
        "{\"frame\":3,\"action\":\"debug\",\"command\":\"progress\"}\n# comment\n\n"
        "{\"frame\":1,\"action\":\"debug\",\"command\":\"progress\"}",
        "debug.jsonl");
    for (int i = 0; i < 4; ++i) app.Step(1.0f / 60);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 3}));
    EXPECT_TRUE(script.Finished());
}

struct BadLine {
    const char* Text;
    const char* Message;
};

class BadScriptLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLines, AreRefusedWithTheLineNumber) {
    InputScript script;
    try {
        script.LoadText(std::string("{\"frame\":1,\"action\":\"pointer-up\"}\n") + GetParam().Text,
                        "bad.jsonl");
        FAIL() << "accepted " << GetParam().Text;
    } catch (const ScriptError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("bad.jsonl:2: ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().Message), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Input, BadScriptLines,
    ::testing::Values(
        BadLine{"not json", "not a JSON object"},
        BadLine{R"({"action":"pointer-up"})", "needs \"frame\""},
        BadLine{R"({"frame":0,"action":"pointer-up"})", "needs \"frame\""},
        BadLine{R"({"frame":-3,"action":"pointer-up"})", "needs \"frame\""},
        BadLine{R"({"frame":1})", "needs an \"action\""},
        BadLine{R"({"frame":1,"action":"jump"})", "unknown action \"jump\""},
        BadLine{R"({"frame":1,"action":"pointer-down","x":1})", "needs a number \"y\""},
        BadLine{R"({"frame":1,"action":"key"})", "needs a key name"},
        BadLine{R"({"frame":1,"action":"pointer-up","x":1e400})",
                "number out of range at line 1, column 38: 1e400"},
        BadLine{R"({"frame":1,"action":"pointer-down","x":1e39,"y":0})", "needs a number \"x\""},
        BadLine{R"({"frame":18446744073709551616,"action":"pointer-up"})", "needs \"frame\""}));

TEST(InputScreen, AMissingDensityFallsBack) {
    Input input;
    EXPECT_FLOAT_EQ(input.Dpi(), Input::FallbackDpi);
    input.SetReportedDpi(326);
    EXPECT_FLOAT_EQ(input.Dpi(), 326);
    // Zero means that no density is known, and it must replace the earlier 326 instead of leaving
    // it in force.
    input.SetReportedDpi(0);
    EXPECT_FLOAT_EQ(input.Dpi(), Input::FallbackDpi);
}

TEST(InputScriptFile, AnUnreadableFileIsNamed) {
    InputScript script;
    EXPECT_THROW(script.Load("/nonexistent/script.jsonl"), ScriptError);
}

TEST(InputScriptFile, AnEndlessOrHugeFileIsRefusedInsteadOfRead) {
    const TestSupport::ScratchFolder folder;
    const std::filesystem::path fifo = folder.Path() / "fifo";
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test.
    // The kind of file has to be checked before that.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string huge;
    // Stops at the first line that takes the text past 16 << 20 = 16777216 bytes. The lines are
    // valid and their frames rise, so size is the one reason to refuse the file.
    for (int frame = 1; huge.size() <= (16u << 20); ++frame)
        huge += "{\"frame\":" + std::to_string(frame) + ",\"action\":\"pointer-up\"}\n";
    struct Case {
        std::filesystem::path File;
        const char* Problem;
    };
    for (const Case& c :
         {Case{"/dev/zero", "is not a regular file"}, Case{fifo, "is not a regular file"},
          Case{folder.Write("huge.jsonl", huge), "is larger than 16777216 bytes"}}) {
        SCOPED_TRACE(c.File);
        InputScript script;
        try {
            script.Load(c.File);
            ADD_FAILURE() << "loaded";
        } catch (const ScriptError& error) {
            // These refusals concern the file as a whole, so the message has the path but no line
            // number.
            EXPECT_EQ(std::string(error.what()), c.File.string() + ": the script " + c.Problem);
        }
    }
}

TEST(InputOrderTest, AScriptInstalledAfterInputStillReachesTheFrameItNames) {
    App app;
    Input& input = Input::Of(app);  // used first, as a screen-size setting does
    InputScript& script = app.Install(std::make_unique<InputScript>());
    script.LoadText(R"({"frame":1,"action":"pointer-down","x":10,"y":20})", "tap.jsonl");
    app.Step(1.0f / 60);
    EXPECT_TRUE(input.PointerPressedThisFrame());
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
}

}  // namespace
