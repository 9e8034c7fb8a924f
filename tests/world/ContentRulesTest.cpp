// Characters authored with negative health or damage are bad content: named in
// the log with the object at fault, and played with the field's default rather
// than as a zombie that dies at once or heals its victims.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/GameComponents.h"

namespace {

// One row of the table: Name labels the test case, Component and Field choose what to author
// badly, and Default is the value the made component must hold instead.
struct BadValue {
    const char* Name;
    const char* Component;
    const char* Field;
    int32_t Default;
};

class NegativeValues : public ::testing::TestWithParam<BadValue> {};

// Authors -5 into one field, instantiates the object, then checks both the log and the value that
// was kept. For the ZombieLimb row the log must contain "Zombie: ZombieLimb MaxHealth is
// negative", and the field must read 50.
TEST_P(NegativeValues, AreRefusedNamingTheObjectAndTheField) {
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    Brisklet::RegisterGameComponents(registry);
    Engine::App app;
    const nlohmann::json document = {
        {"name", "Zombie"},
        {"components", {{{"type", GetParam().Component}, {GetParam().Field, -5}}}}};
    const auto source = Engine::Template::Load(document, {"Prefabs/Bad.json", registry, nullptr});
    // Starts after loading and before instantiating, so the message has to come from making the
    // object, when its name is known.
    const Engine::Log::Capture log;
    Engine::Object& made = Engine::Instantiate(app.GetScene(), *source);
    EXPECT_TRUE(log.Contains(std::string("Zombie: ") + GetParam().Component + " " +
                             GetParam().Field + " is negative"));
    // Reads the field back through the registry by name, so one test body serves component types
    // it never mentions.
    const Engine::ComponentTypeInfo* type = registry.Find(GetParam().Component);
    ASSERT_NE(type, nullptr);
    const Engine::FieldInfo* field = type->FindField(GetParam().Field);
    ASSERT_NE(field, nullptr);
    // The document lists a single component, so it is the one at index 0. Write gives the field's
    // present value as JSON, which is compared with the default.
    EXPECT_EQ(field->Write(made.ComponentAt(0)), GetParam().Default);
}

INSTANTIATE_TEST_SUITE_P(Fields, NegativeValues,
                         ::testing::Values(BadValue{"ZombieHealth", "Zombie", "MaxHealth", 100},
                                           BadValue{"ZombieDamage", "Zombie", "Damage", 10},
                                           BadValue{"LimbHealth", "ZombieLimb", "MaxHealth", 50},
                                           BadValue{"HostageHealth", "Hostage", "MaxHealth", 100}),
                         [](const auto& entry) { return std::string(entry.param.Name); });

}  // namespace
