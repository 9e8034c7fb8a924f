// The hostage prefab dresses each copy by its visual variant.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "game/world/Hostage.h"
#include "tests/world/PropsFixture.h"

namespace WorldTest {
namespace {

using HostageLookTest = PropsFixture;

// The materials of the copy's renderers.
std::set<std::string> MaterialsOf(const Engine::Object& hostage) {
    // A set drops repeats and order, so two hostages look alike when they use the same material
    // names, even if different parts wear them.
    std::set<std::string> materials;
    for (const auto* renderer : hostage.GetComponentsInChildren<Engine::MeshRenderer>(true))
        materials.insert(renderer->Material);
    return materials;
}

// Places variants 0 to 4 side by side, 2 units apart, and compares the sets of materials they
// wear.
TEST_F(HostageLookTest, FourVariantsWearFourLooksAndTheFifthWearsTheFirstAgain) {
    std::vector<nlohmann::json> hostages;
    for (int variant = 0; variant < 5; ++variant)
        hostages.push_back(Place(HostagePrefab, "Hostage" + std::to_string(variant),
                                 {2.0f * static_cast<float>(variant), 0, 0},
                                 RootFields({{"Hostage", {{"VisualVariant", variant}}}})));
    StartWithProps(hostages);
    // A set of sets: equal looks merge into one entry, so a size of 4 means that no two of
    // variants 0 to 3 share a look.
    std::set<std::set<std::string>> looks;
    for (int variant = 0; variant < 4; ++variant)
        looks.insert(MaterialsOf(Prop<::Hostage>("Hostage" + std::to_string(variant)).GetObject()));
    EXPECT_EQ(looks.size(), 4u);
    // Variant 4 is one past the last look and must wrap round to variant 0, not fail or bring a
    // fifth look.
    EXPECT_EQ(MaterialsOf(Prop<::Hostage>("Hostage4").GetObject()),
              MaterialsOf(Prop<::Hostage>("Hostage0").GetObject()));
    EXPECT_TRUE(MaterialsOf(Prop<::Hostage>("Hostage2").GetObject()).contains("HairBlack"));
}

}  // namespace
}  // namespace WorldTest
