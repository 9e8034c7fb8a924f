/*
 * Creates the navigation components by their registered names, applies JSON to them and checks
 * that each value arrives in the field it is named after. RegisterNavigationComponents has to run
 * first, since the registry starts without these types.
 */
#include <gtest/gtest.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavSurface.h"

using namespace Engine;

namespace {

TEST(NavComponentsTest, AuthoredFieldsAreRegistered) {
    ComponentRegistry registry;
    RegisterNavigationComponents(registry);

    auto agent = registry.Create("NavAgent");
    // Stops the test on a missing or wrong type, which the static_cast below would not notice.
    ASSERT_NE(dynamic_cast<NavAgent*>(agent.get()), nullptr);
    registry.Apply(*agent,
                   nlohmann::json::parse(R"({"Speed": 2, "Acceleration": 5, "AngularSpeed": 90,
        "StoppingDistance": 1.5, "Radius": 0.3, "Height": 1.7})"));
    const auto& a = static_cast<NavAgent&>(*agent);
    EXPECT_EQ(a.Speed, 2);
    EXPECT_EQ(a.Acceleration, 5);
    EXPECT_EQ(a.AngularSpeed, 90);
    EXPECT_EQ(a.StoppingDistance, 1.5f);
    EXPECT_EQ(a.Radius, 0.3f);
    EXPECT_EQ(a.Height, 1.7f);

    auto surface = registry.Create("NavSurface");
    ASSERT_NE(dynamic_cast<NavSurface*>(surface.get()), nullptr);
    registry.Apply(*surface,
                   nlohmann::json::parse(R"({"LayerMask": 3, "AgentRadius": 0.4, "AgentHeight": 1.8,
        "MaxSlope": 30, "StepHeight": 0.3, "CellSize": 0.15, "CellHeight": 0.05, "BuildOnStart": false})"));
    // Read through Settings(), so this also checks that the surface hands its authored fields on
    // to the builder.
    const NavBuildSettings s = static_cast<NavSurface&>(*surface).Settings();
    EXPECT_EQ(static_cast<NavSurface&>(*surface).LayerMask, 3);
    EXPECT_EQ(s.AgentRadius, 0.4f);
    EXPECT_EQ(s.AgentHeight, 1.8f);
    EXPECT_EQ(s.MaxSlope, 30);
    EXPECT_EQ(s.StepHeight, 0.3f);
    EXPECT_EQ(s.CellSize, 0.15f);
    EXPECT_EQ(s.CellHeight, 0.05f);
    EXPECT_FALSE(static_cast<NavSurface&>(*surface).BuildOnStart);
}

}  // namespace
