/*
 * Checks the registry that ties component classes to names and authored fields. Apply writes JSON
 * values into a component, Describe lists fields with their kinds and defaults, Create and TypeOf
 * go from name to instance and back, and CopyFields carries values between two instances. The
 * tests share the fixture's Registry() and its sample components; the one that registers classes
 * builds a registry of its own, so the shared one stays unchanged. Bad input is judged by
 * fragments of the ContentError text.
 */
#include <gtest/gtest.h>

#include <map>

#include "ContentFixture.h"

using namespace Engine;
using namespace ContentTest;
using nlohmann::json;

namespace {

// Only ContentError is turned into text; an exception of another type escapes and fails the test.
// "no error" contains none of the fragments that callers search for.
std::string ApplyError(Component& target, const json& values) {
    try {
        Registry().Apply(target, values);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no error";
}

TEST(RegistryTest, AppliesEveryPlainKind) {
    Everything e;
    // Some values are deliberately authored in a second form: the integer 2 for a float, and a
    // list that mixes an enum name with the number 0, which reads as Calm.
    Registry().Apply(e, json::parse(R"({
        "Flag": false, "Count": -7, "Ratio": 2, "Label": "hello", "Size": [3, 4], "Offset": [1, 2, 3],
        "Tint": [0.5, 0.25, 0, 1], "Turn": [0, 0, 90], "Temper": "Angry", "Tempers": ["Angry", 0],
        "Counts": [1, 2], "Flags": [true, false], "Offsets": [[1, 1, 1]]
    })"));
    EXPECT_FALSE(e.Flag);
    EXPECT_EQ(e.Count, -7);
    EXPECT_EQ(e.Ratio, 2.0f);
    EXPECT_EQ(e.Label, "hello");
    EXPECT_EQ(e.Size, Vec2(3, 4));
    EXPECT_EQ(e.Offset, Vec3(1, 2, 3));
    EXPECT_EQ(e.Tint, Color(0.5f, 0.25f, 0, 1));
    // The authored Euler degrees are stored as a rotation and converted back here, so the result
    // is compared with a tolerance.
    EXPECT_NEAR(QuatToEuler(e.Turn).z, 90, 1e-3);
    EXPECT_EQ(e.Temper, Mood::Angry);
    EXPECT_EQ(e.Tempers, (std::vector<Mood>{Mood::Angry, Mood::Calm}));
    EXPECT_EQ(e.Counts, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(e.Flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(e.Offsets, (std::vector<Vec3>{{1, 1, 1}}));
}

TEST(RegistryTest, EnumsAreAuthoredByNameOrByNumber) {
    Everything e;
    // The number is the enumerator's value, not its position: Angry is the second name but has the
    // value 5.
    Registry().Apply(e, {{"Temper", 5}});
    EXPECT_EQ(e.Temper, Mood::Angry);
    Registry().Apply(e, {{"Temper", "Calm"}});
    EXPECT_EQ(e.Temper, Mood::Calm);
}

struct BadValue {
    const char* Values;
    // Each fragment must occur in the message; their order is not checked.
    std::vector<std::string> Fragments;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadValue's namespace.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const BadValue& bad, std::ostream* out) {
    *out << bad.Values;
}

class RegistryBadValueTest : public ::testing::TestWithParam<BadValue> {};

TEST_P(RegistryBadValueTest, NamesComponentFieldAndExpectation) {
    Everything e;
    const std::string message = ApplyError(e, json::parse(GetParam().Values));
    for (const std::string& fragment : GetParam().Fragments)
        EXPECT_NE(message.find(fragment), std::string::npos) << message;
}

// Each value becomes a test of its own. 3000000000 is whole but above 2147483647, 3 lies between
// the two valid enum values, and list elements are counted from 0, so the 7 in ["Calm", 7] is
// element 1.
INSTANTIATE_TEST_SUITE_P(
    Values, RegistryBadValueTest,
    ::testing::Values(
        BadValue{R"({"Count": 2.5})",
                 {"component Everything: field Count: expected an integer", "number 2.5"}},
        BadValue{R"({"Count": 3000000000})", {"field Count", "32-bit"}},
        BadValue{R"({"Ratio": "fast"})", {"field Ratio: expected a number, got string"}},
        BadValue{R"({"Flag": 1})", {"field Flag: expected true or false"}},
        BadValue{R"({"Offset": [1, 2]})", {"field Offset: expected [x, y, z]"}},
        BadValue{R"({"Tint": [1, 1, "red", 1]})", {"field Tint: expected [r, g, b, a]"}},
        BadValue{R"({"Turn": 90})", {"field Turn: expected Euler degrees [x, y, z]"}},
        BadValue{R"({"Temper": "Sad"})",
                 {"field Temper: expected one of \"Calm\" (0), \"Angry\" (5)"}},
        BadValue{R"({"Temper": 3})", {"field Temper", "got number 3"}},
        BadValue{R"({"Tempers": ["Calm", 7]})", {"field Tempers: element 1: expected one of"}},
        BadValue{R"({"Counts": 4})", {"field Counts: expected a list"}},
        BadValue{R"({"Ratoi": 1})", {"unknown field \"Ratoi\"; Everything has Flag, Count, Ratio"}},
        BadValue{R"({"Prefab": "Prefabs/Zombie"})",
                 {"field Prefab", "only be read from a template"}}));

// A reference names an object within a template, so plain Apply refuses it and leaves the handle
// unset.
TEST(RegistryTest, ReferencesAreOnlyReadFromTemplates) {
    Spinner s;
    const std::string message = ApplyError(s, {{"Target", "Child"}});
    EXPECT_NE(message.find("component Spinner: field Target"), std::string::npos) << message;
    EXPECT_FALSE(s.Target.IsSet());
}

TEST(RegistryTest, DescribeGivesNamesKindsAndDefaults) {
    const auto fields = Registry().Describe("Spinner");
    // Stops the test before the indexing below can run past a shorter list.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].Name, "Speed");
    EXPECT_EQ(fields[0].Kind, "float");
    EXPECT_EQ(fields[0].Default, json(40.0));
    EXPECT_EQ(fields[1].Name, "Target");
    EXPECT_EQ(fields[1].Kind, "object reference");
    EXPECT_TRUE(fields[1].Default.is_null());

    // Looking fields up by name keeps these checks independent of field order. A missing name
    // would yield an empty description and fail the comparison.
    std::map<std::string, FieldDescription> byName;
    for (const auto& field : Registry().Describe("Everything")) byName[field.Name] = field;
    // Defaults come in the form they are authored in: an enum by name, a vector as a list and a
    // rotation as Euler degrees.
    EXPECT_EQ(byName["Temper"].Default, json("Calm"));
    EXPECT_EQ(byName["Tempers"].Kind, "list of enum");
    EXPECT_EQ(byName["Offset"].Default, json::parse("[0, 1, 0]"));
    EXPECT_NEAR(byName["Turn"].Default[1].get<float>(), 90, 1e-3);
    EXPECT_EQ(Registry().Describe("Follower")[0].Kind, "component reference");
    EXPECT_TRUE(Registry().Describe("Nothing").empty());
}

TEST(RegistryTest, CreatesByNameAndFindsTheTypeOfALiveComponent) {
    const std::unique_ptr<Component> created = Registry().Create("Spinner");
    ASSERT_NE(dynamic_cast<Spinner*>(created.get()), nullptr);
    // The argument is a Component reference, so the type has to be found from the object's dynamic
    // class.
    EXPECT_EQ(Registry().TypeOf(*created)->Name(), "Spinner");
    EXPECT_EQ(Registry().Create("Spiner"), nullptr);

    // A class that was never registered gives a null type, not an exception.
    struct Unregistered : Component {};
    const Unregistered unregistered;
    EXPECT_EQ(Registry().TypeOf(unregistered), nullptr);
}

TEST(RegistryTest, RegisteringANameOrClassTwiceThrows) {
    ComponentRegistry registry;
    registry.Register<Spinner>("Spinner");
    // Each call breaks one rule only: Probe is new but its name is taken, then "Other" is free but
    // Spinner is already registered.
    EXPECT_THROW(registry.Register<Probe>("Spinner"), std::invalid_argument);
    EXPECT_THROW(registry.Register<Spinner>("Other"), std::invalid_argument);
}

TEST(RegistryTest, CopyFieldsCopiesValuesAndRemapsHandles) {
    App app;
    Object& inside = app.GetScene().CreateObject("inside");
    Object& copy = app.GetScene().CreateObject("copy");
    Object& outside = app.GetScene().CreateObject("outside");
    Spinner from;
    from.Speed = 7;
    from.Target = inside;
    Spinner to;
    // Maps objects of the source to their counterparts. A handle to inside must end at copy;
    // outside has no entry, so a handle to it is copied unchanged.
    const HandleRemap remap{{&inside, &copy}};
    Registry().CopyFields(from, to, &remap);
    EXPECT_EQ(to.Speed, 7);
    EXPECT_EQ(to.Target.Get(), &copy);

    from.Target = outside;
    Registry().CopyFields(from, to, &remap);
    EXPECT_EQ(to.Target.Get(), &outside);

    Probe other;
    // Both sides must be of the same component type. The remap argument may be left out.
    EXPECT_THROW(Registry().CopyFields(from, other), std::invalid_argument);
}

}  // namespace
