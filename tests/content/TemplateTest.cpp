/*
 * Checks how JSON object files become trees of template nodes with authored components, how nested
 * templates are copied in and altered, and what a broken file reports. The tests write any prefab
 * they need first, then load the main text under a resource path and walk the result with Find,
 * FindComponent and Authored. One test goes on to instantiate the result in a scene. The failures
 * share a single parameterised test, where each row brings its files and the message fragments it
 * expects.
 */
#include <gtest/gtest.h>

#include <map>

#include "ContentFixture.h"

using namespace Engine;
using namespace ContentTest;

namespace {

// The root and the head each have a Spinner, with speeds 5 and 1, so a test can tell which of them
// an override reached. Target is a path below the root and leaves out the root's own name.
constexpr const char* Zombie = R"({
    "name": "Zombie", "tag": "Enemy",
    "components": [{"type": "Spinner", "Speed": 5, "Target": "Body/Head"}],
    "children": [{"name": "Body", "children": [
        {"name": "Head", "components": [{"type": "Spinner", "Speed": 1}]}
    ]}]
})";

class TemplateTest : public ContentFixture {};

TEST_F(TemplateTest, ReadsNodesAndAuthoredFieldsWithoutInstantiating) {
    // Has to exist before the level loads: a Prefab field that names a missing file fails the
    // load, as the MissingTemplateRef row shows.
    folder.Write("Prefabs/Zombie.json", Zombie);
    const Template& level = Load("Levels/Level001", R"({
        "name": "Level001", "active": false, "layer": 31, "tag": "Level",
        "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "components": [
            {"type": "Everything", "Count": 9, "Prefab": "Prefabs/Zombie", "Prefabs": ["Prefabs/Zombie"]},
            {"type": "Spinner"}
        ]
    })");
    const TemplateNode* root = level.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name, "Level001");
    EXPECT_FALSE(root->Active);
    EXPECT_EQ(root->Layer, 31);
    EXPECT_EQ(root->Tag, "Level");
    EXPECT_EQ(root->Position, Vec3(1, 2, 3));
    // Rotation is authored as Euler angles in degrees but held as a quaternion, so it is converted
    // back and compared with a tolerance.
    EXPECT_NEAR(QuatToEuler(root->Rotation).y, 90, 1e-3);
    EXPECT_EQ(root->Scale, Vec3(2));

    const Everything* authored = root->FindComponent("Everything")->Authored<Everything>();
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->Count, 9);
    EXPECT_EQ(authored->Label, "x");  // not authored: the default
    EXPECT_EQ(authored->Prefab.Path, "Prefabs/Zombie");
    // Compares addresses, not contents: the field and a direct load by the same path must give one
    // shared template.
    EXPECT_EQ(authored->Prefab.Get(), resources.LoadTemplate("Prefabs/Zombie").get());
    EXPECT_EQ(authored->Prefabs.at(0).Get(), authored->Prefab.Get());
    // The second component entry sets no fields, so 40 is the Spinner default.
    EXPECT_EQ(root->FindComponent("Spinner")->Authored<Spinner>()->Speed, 40);
    // Asking for a type other than the one authored gives null, not a miscast pointer.
    EXPECT_EQ(root->FindComponent("Spinner")->Authored<Everything>(), nullptr);
    EXPECT_EQ(root->FindComponent("Follower"), nullptr);
}

TEST_F(TemplateTest, NestedTemplateTakesOwnKeysAddedPartsAndOverrides) {
    folder.Write("Prefabs/Zombie.json", Zombie);
    const Template& level = Load("Levels/Level001", R"({
        "name": "Level001",
        "children": [{
            "template": "Prefabs/Zombie", "name": "Z1", "position": [4, 0, 0],
            "components": [{"type": "Probe", "Label": "added"}],
            "children": [{"name": "Hat"}],
            "overrides": {
                "": {"layer": 3},
                "Body/Head": {"active": false, "components": {"Spinner": {"Speed": 3}}}
            }
        }]
    })");
    // Paths given to Find start below the template's root, so Level001 is not part of them.
    const TemplateNode* z1 = level.Find("Z1");
    ASSERT_NE(z1, nullptr);
    EXPECT_EQ(z1->Tag, "Enemy");  // kept from the nested root
    // The nested entry's own keys replace just what they name: position and name come from the
    // level, while the tag stays the zombie's.
    EXPECT_EQ(z1->Position, Vec3(4, 0, 0));
    // The empty override key addresses the nested root itself, which is how layer 3 lands on Z1.
    EXPECT_EQ(z1->Layer, 3);
    // Added components go after those the nested template already has, so index 0 is the zombie's
    // Spinner, still at speed 5, and index 1 is the level's Probe.
    ASSERT_EQ(z1->Components.size(), 2u);
    EXPECT_EQ(z1->Components[0].Authored<Spinner>()->Speed, 5);
    EXPECT_EQ(z1->Components[1].Authored<Probe>()->Label, "added");
    EXPECT_NE(z1->Find("Hat"), nullptr);
    const TemplateNode* head = z1->Find("Body/Head");
    EXPECT_FALSE(head->Active);
    // Only the field named in the override changes, from the head's 1 to 3. The root's Spinner of
    // the same type keeps 5, as checked above.
    EXPECT_EQ(head->FindComponent("Spinner")->Authored<Spinner>()->Speed, 3);
    // The nested template itself is unchanged.
    const TemplateNode* original = resources.RequireTemplate("Prefabs/Zombie")->Find("Body/Head");
    // Fails if an override wrote into the shared prefab instead of the level's copy, which would
    // change every other user of the zombie.
    EXPECT_TRUE(original->Active);
    EXPECT_EQ(original->FindComponent("Spinner")->Authored<Spinner>()->Speed, 1);
}

TEST_F(TemplateTest, OverridesReachIntoTemplatesNestedDeeper) {
    folder.Write("Prefabs/Leaf.json",
                 R"({"name": "Leaf", "components": [{"type": "Spinner", "Speed": 1}]})");
    // The nested entry gives no name, so the child keeps the name of Leaf's own root and is found
    // as Branch/Leaf.
    folder.Write("Prefabs/Branch.json",
                 R"({"name": "Branch", "children": [{"template": "Prefabs/Leaf"}]})");
    // The override path starts below Branch, where it is written, and crosses into Leaf, which is
    // a separate file. The Speed of 1 from Leaf.json becomes 9 two levels up.
    const Template& tree = Load("Prefabs/Tree", R"({
        "name": "Tree",
        "children": [{"template": "Prefabs/Branch", "overrides": {"Leaf": {"components": {"Spinner": {"Speed": 9}}}}}]
    })");
    EXPECT_EQ(tree.Find("Branch/Leaf")->FindComponent("Spinner")->Authored<Spinner>()->Speed, 9);
}

TEST_F(TemplateTest, ReferencesNameNodesOfTheFileTheyAreWrittenIn) {
    folder.Write("Prefabs/Zombie.json", Zombie);
    // A scene has a list of roots, so paths in it begin with a root's name. First points at
    // Second, which comes later in the list, and on through the nested zombie to its Body, so a
    // target may lie ahead of the object that names it.
    const Template& level = Load("Scenes/Level", R"({"objects": [
        {"name": "First", "components": [{"type": "Follower", "Waypoints": ["Second/Z/Body", "First"]}]},
        {"name": "Second", "children": [{"template": "Prefabs/Zombie", "name": "Z"}]}
    ]})");
    const auto& references = level.Find("First")->FindComponent("Follower")->References;
    ASSERT_EQ(references.size(), 2u);
    // Element is the position within the list field, which keeps the two targets of Waypoints
    // apart and in order.
    EXPECT_EQ(references[0].Element, 0u);
    EXPECT_EQ(references[0].Target, level.Find("Second/Z/Body"));
    EXPECT_EQ(references[1].Element, 1u);
    EXPECT_EQ(references[1].Target, level.Find("First"));
    // The nested Spinner's "Body/Head" was written in the zombie's file, so it names the copy's
    // head.
    const auto& nested = level.Find("Second/Z")->FindComponent("Spinner")->References;
    ASSERT_EQ(nested.size(), 1u);
    // The same text looked up from the scene's roots would find nothing, since Body is not a root.
    EXPECT_EQ(nested[0].Target, level.Find("Second/Z/Body/Head"));
}

TEST_F(TemplateTest, OverridingAReferenceReplacesItsTarget) {
    folder.Write("Prefabs/Zombie.json", Zombie);
    // The override is written in the level's file, so Beacon is looked up there and not inside the
    // zombie, which has no such node.
    const Template& level = Load("Levels/L", R"({
        "name": "L",
        "children": [
            {"name": "Beacon"},
            {"template": "Prefabs/Zombie", "overrides": {"": {"components": {"Spinner": {"Target": "Beacon"}}}}}
        ]
    })");
    const auto& references = level.Find("Zombie")->FindComponent("Spinner")->References;
    // One entry, not two: the prefab's reference to Body/Head is replaced and not kept beside the
    // new one.
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].Target, level.Find("Beacon"));
}

TEST_F(TemplateTest, RecordsInAListTakeTheirMembersAndKeepDefaults) {
    // Each record leaves out something the other sets: the first has no Weight, the second no
    // Name. Checking both shows that a default fills a gap and that values do not leak from one
    // element to the next. Temper is an enum written by its name.
    const Template& level = Load("Levels/Level001", R"({
        "name": "Level001",
        "components": [{"type": "Loadout", "Slots": [{"Name": "a", "Temper": "Angry"}, {"Weight": 3}]}]
    })");
    const Loadout* loadout = level.Root()->FindComponent("Loadout")->Authored<Loadout>();
    ASSERT_EQ(loadout->Slots.size(), 2u);
    EXPECT_EQ(loadout->Slots[0].Name, "a");
    EXPECT_EQ(loadout->Slots[0].Temper, Mood::Angry);
    EXPECT_EQ(loadout->Slots[0].Weight, 1);
    EXPECT_EQ(loadout->Slots[1].Name, "slot");
    EXPECT_EQ(loadout->Slots[1].Weight, 3);
    // The description lists fields in order, so index 0 is Slots, and its kind names both the list
    // and what it holds.
    EXPECT_EQ(Registry().Describe("Loadout").at(0).Kind, "list of record");
}

TEST_F(TemplateTest, AComponentAuthoredDisabledStartsSwitchedOff) {
    // The enabled key stands beside type in the component entry and is not one of Spinner's
    // fields. The Probe leaves it out and starts switched on.
    const Template& level = Load("Levels/Level001", R"({
        "name": "Level001",
        "components": [{"type": "Spinner", "enabled": false, "Speed": 2}, {"type": "Probe"}]
    })");
    Object& root = Instantiate(scene, level);
    EXPECT_FALSE(root.GetComponent<Spinner>()->Enabled());
    // Being disabled does not stop the authored fields from reaching the live component.
    EXPECT_EQ(root.GetComponent<Spinner>()->Speed, 2);
    EXPECT_TRUE(root.GetComponent<Probe>()->Enabled());
}

// One failing load. OtherFiles maps paths to texts that are written first, Text becomes the file
// being loaded, and each of the Fragments must occur somewhere in the error message. Name becomes
// part of the test's name.
struct BadTemplate {
    std::string Name;
    std::map<std::string, std::string> OtherFiles;
    std::string Text;  // Levels/Bad.json
    std::vector<std::string> Fragments;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BadTemplate.
// Without it, a failing case would print the raw bytes of the struct.
void PrintTo(const BadTemplate& bad, std::ostream* out) {
    *out << bad.Name;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the one ContentFixture already has.
class TemplateErrorTest : public ContentFixture,
                          public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(TemplateErrorTest, MessageNamesFileObjectAndField) {
    // Written before the load, since nested templates are read while Levels/Bad is loading.
    for (const auto& [file, text] : GetParam().OtherFiles) folder.Write(file, text);
    folder.Write("Levels/Bad.json", GetParam().Text);
    try {
        resources.RequireTemplate("Levels/Bad");
        // Reached only if nothing was thrown. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check. The file asked for comes first even when the fault lies in a nested one, whose
        // own name then follows.
        EXPECT_EQ(message.rfind("Levels/Bad.json: ", 0), 0u) << message;
        for (const std::string& fragment : GetParam().Fragments)
            EXPECT_NE(message.find(fragment), std::string::npos)
                << "missing \"" << fragment << "\" in " << message;
    }
}

// Shared by the override rows, which need a prefab that loads cleanly so that the override is the
// only fault. Its Body has no Spinner while Body/Head has one, and the rows about a missing
// component and a wrong field rely on that.
const std::map<std::string, std::string> ZombieFile{{"Prefabs/Zombie.json", Zombie}};

// The lambda at the end turns each row's Name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores. Messages give an object by its path from the root, as
// Bad/Child, or by its index when it has no name yet, as child 0 of Bad. In NestingCycle, Bad
// nests A, A nests B and B nests A again; the reported chain begins at A, as Bad is not part of
// the loop.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateErrorTest,
    ::testing::Values(
        BadTemplate{"UnknownKey",
                    {},
                    R"({"name": "Bad", "children": [{"name": "Child", "colour": 1}]})",
                    {"object 'Bad/Child': unknown key \"colour\"; expected name, active"}},
        BadTemplate{"UnknownComponent",
                    {},
                    R"({"name": "Bad", "components": [{"type": "Spiner"}]})",
                    {"object 'Bad': components[0]: unknown component type \"Spiner\"", "Spinner"}},
        BadTemplate{"MissingType",
                    {},
                    R"({"name": "Bad", "components": [{"Speed": 1}]})",
                    {"components[0]: missing \"type\""}},
        BadTemplate{
            "UnknownField",
            {},
            R"({"name": "Bad", "components": [{"type": "Spinner", "Sped": 1}]})",
            {"object 'Bad': component Spinner: unknown field \"Sped\"; Spinner has Speed, Target"}},
        BadTemplate{
            "WrongValueType",
            {},
            R"({"name": "Bad", "children": [{"name": "Child", "components": [{"type": "Spinner", "Speed": "fast"}]}]})",
            {"object 'Bad/Child': component Spinner: field Speed: expected a number, got string"}},
        BadTemplate{
            "UnknownRecordMember",
            {},
            R"({"name": "Bad", "components": [{"type": "Loadout", "Slots": [{"Nme": "a"}]}]})",
            {"component Loadout: field Slots: element 0: unknown member Nme"}},
        BadTemplate{
            "WrongRecordMemberType",
            {},
            R"({"name": "Bad", "components": [{"type": "Loadout", "Slots": [{}, {"Weight": "x"}]}]})",
            {"field Slots: element 1: member Weight: expected a number"}},
        BadTemplate{"EnabledNotABool",
                    {},
                    R"({"name": "Bad", "components": [{"type": "Spinner", "enabled": 0}]})",
                    {"object 'Bad': components[0]: enabled: expected"}},
        BadTemplate{"LayerOutOfRange",
                    {},
                    R"({"name": "Bad", "layer": 32})",
                    {"object 'Bad': layer: expected 0 to 31, got 32"}},
        BadTemplate{"WrongPoseType",
                    {},
                    R"({"name": "Bad", "position": [1, 2]})",
                    {"object 'Bad': position: expected [x, y, z]"}},
        BadTemplate{"ChildrenNotAList",
                    {},
                    R"({"name": "Bad", "children": {}})",
                    {"object 'Bad': children: expected a list, got object"}},
        BadTemplate{"MissingName",
                    {},
                    R"({"name": "Bad", "children": [{"active": true}]})",
                    {"child 0 of 'Bad': missing \"name\""}},
        BadTemplate{
            "MissingReferenceTarget",
            {},
            R"({"name": "Bad", "children": [{"name": "Child"}], "components": [{"type": "Spinner", "Target": "Child/Nope"}]})",
            {"object 'Bad': component Spinner: field Target: no object \"Child/Nope\""}},
        BadTemplate{
            "ReferenceTargetLacksComponent",
            {},
            R"({"name": "Bad", "children": [{"name": "Child"}], "components": [{"type": "Follower", "Leader": "Child"}]})",
            {"field Leader: object \"Child\" has no Spinner component"}},
        BadTemplate{
            "BadListElement",
            {},
            R"({"name": "Bad", "components": [{"type": "Follower", "Waypoints": ["", "Nope"]}]})",
            {"field Waypoints: element 1: no object \"Nope\""}},
        BadTemplate{"MissingNestedTemplate",
                    {},
                    R"({"name": "Bad", "children": [{"template": "Prefabs/Nope", "name": "Z1"}]})",
                    {"object 'Bad/Z1': nested template: Prefabs/Nope.json: no such file"}},
        BadTemplate{"BadNestedTemplate",
                    {{"Prefabs/Broken.json",
                      R"({"name": "Broken", "components": [{"type": "Spinner", "Speed": true}]})"}},
                    R"({"name": "Bad", "children": [{"template": "Prefabs/Broken"}]})",
                    {"child 0 of 'Bad': nested template: Prefabs/Broken.json: object 'Broken': "
                     "component Spinner: field Speed"}},
        BadTemplate{
            "NestingCycle",
            {{"Prefabs/A.json", R"({"name": "A", "children": [{"template": "Prefabs/B"}]})"},
             {"Prefabs/B.json", R"({"name": "B", "children": [{"template": "Prefabs/A"}]})"}},
            R"({"name": "Bad", "children": [{"template": "Prefabs/A"}]})",
            {"Prefabs/A.json: template cycle: Prefabs/A -> Prefabs/B -> Prefabs/A"}},
        BadTemplate{"NestedSceneFile",
                    {{"Scenes/S.json", R"({"objects": []})"}},
                    R"({"name": "Bad", "children": [{"template": "Scenes/S"}]})",
                    {"Scenes/S.json is a scene file, not a template"}},
        BadTemplate{
            "OverrideOfMissingObject",
            ZombieFile,
            R"({"name": "Bad", "children": [{"template": "Prefabs/Zombie", "overrides": {"Body/Nope": {"active": false}}}]})",
            {"object 'Bad/Zombie': override \"Body/Nope\": no such object"}},
        BadTemplate{
            "OverrideOfMissingComponent",
            ZombieFile,
            R"({"name": "Bad", "children": [{"template": "Prefabs/Zombie", "overrides": {"Body": {"components": {"Spinner": {}}}}}]})",
            {"override \"Body\": components: no Spinner on this object"}},
        BadTemplate{
            "OverrideFieldWrong",
            ZombieFile,
            R"({"name": "Bad", "children": [{"template": "Prefabs/Zombie", "overrides": {"Body/Head": {"components": {"Spinner": {"Speed": []}}}}}]})",
            {"object 'Bad/Zombie': override \"Body/Head\": component Spinner: field Speed: "
             "expected a number"}},
        BadTemplate{
            "OverrideUnknownKey",
            ZombieFile,
            R"({"name": "Bad", "children": [{"template": "Prefabs/Zombie", "overrides": {"Body": {"name": "Torso"}}}]})",
            {"override \"Body\": unknown key \"name\""}},
        BadTemplate{
            "MissingTemplateRef",
            {},
            R"({"name": "Bad", "components": [{"type": "Everything", "Prefab": "Prefabs/Nope"}]})",
            {"component Everything: field Prefab: Prefabs/Nope.json: no such file"}},
        BadTemplate{"PathOutsideContent",
                    {},
                    R"({"name": "Bad", "children": [{"template": "../Secret"}]})",
                    {"nested template: resource path \"../Secret\""}},
        BadTemplate{"SceneUnknownKey",
                    {},
                    R"({"objects": [], "extra": 1})",
                    {"unknown key \"extra\"; expected objects"}},
        BadTemplate{"SceneRootNotAnObject",
                    {},
                    R"({"objects": [3]})",
                    {"objects[0]: expected an object, got number"}},
        BadTemplate{"MalformedJson",
                    {},
                    "{\n  \"name\": \"Bad\",\n  \"children\": [,]\n}",
                    {"malformed JSON", "line 3, column"}}),
    [](const auto& test) { return test.param.Name; });

}  // namespace
