// Agent values no agent can walk with are bad content: a speed of 1e30 or a
// negative radius would leave a zombie standing for ever and its level unended.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"

namespace {

// Loads a one-object template whose agent has a single impossible value, instantiates it and
// checks that the log names the object, field and value while the field falls back to its default.
// Loading accepts the document; the complaint comes with the instance. One test body covers the
// different fields by reading them back by name through the component registry.
struct BadAgentValue {
    const char* Field;
    double Value;
    // The value as the log prints it: 1e30 appears as 1e+30, but 1e9 is written out as 1000000000.
    const char* Shown;
    float Default;
};

class BadAgentValues : public ::testing::TestWithParam<BadAgentValue> {};

TEST_P(BadAgentValues, AreReportedNamingTheObjectAndTheDefaultIsUsed) {
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    Engine::App app;
    const BadAgentValue& bad = GetParam();
    nlohmann::json agent = {{"type", "NavAgent"}, {"Speed", 2}};
    // For the Speed cases this replaces the good 2 set above; in the others that 2 stays as a
    // control.
    agent[bad.Field] = bad.Value;
    const nlohmann::json document = {{"name", "Zombie"}, {"components", {agent}}};
    const auto source =
        Engine::Template::Load(document, {"Prefabs/Walker.json", registry, nullptr});
    // Capturing starts after the load, so the message must come from instantiating.
    const Engine::Log::Capture log;
    Engine::Object& made = Engine::Instantiate(app.GetScene(), *source);
    EXPECT_TRUE(log.Contains(std::string("Zombie: NavAgent ") + bad.Field + " is " + bad.Shown))
        << testing::PrintToString(log.Lines());
    const Engine::FieldInfo* field = registry.Find("NavAgent")->FindField(bad.Field);
    // Stops the test before a null field is used to read the value.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Write(made.ComponentAt(0)), bad.Default);
    if (std::string(bad.Field) != "Speed") {
        EXPECT_EQ(made.GetComponent<Engine::NavAgent>()->Speed, 2.0f) << "good values stay";
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, BadAgentValues,
                         ::testing::Values(BadAgentValue{"Speed", 1e30, "1e+30", 3.5f},
                                           BadAgentValue{"Speed", -1, "-1", 3.5f},
                                           BadAgentValue{"Radius", -1, "-1", 0.5f},
                                           BadAgentValue{"Acceleration", 1e20, "1e+20", 8.0f},
                                           BadAgentValue{"AngularSpeed", -90, "-90", 360.0f},
                                           BadAgentValue{"StoppingDistance", 1e9, "1000000000",
                                                         0.0f},
                                           BadAgentValue{"Height", -2, "-2", 2.0f}),
                         [](const auto& entry) {
                             // Speed occurs twice in the list, and gtest needs distinct names:
                             // SpeedHuge and SpeedNegative.
                             return std::string(entry.param.Field) +
                                    (entry.param.Value < 0 ? "Negative" : "Huge");
                         });

}  // namespace
