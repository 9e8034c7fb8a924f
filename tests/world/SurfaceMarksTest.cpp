// The mark a bullet leaves shows what it struck: on a wrecked car, glass where
// its windows are and metal elsewhere.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "tests/world/PropsFixture.h"

namespace WorldTest {
namespace {

struct MarkCase {
    const char* Name;
    Engine::Vec3 Target;  // from the car's origin
    const char* Mark;
};

class SurfaceMarksTest : public PropsFixture, public testing::WithParamInterface<MarkCase> {};

TEST_P(SurfaceMarksTest, ABulletOnACarLeavesTheMarkOfWhatItStruck) {
    StartWithProps({Place("Prefabs/Blocks/CarWreck", "Car", {0, 0, 0})});
    const Engine::Vec3 target = GetParam().Target;
    FireBullet(target + Engine::Vec3(-6, 0.5f, 0), target);
    StepSeconds(0.1);
    std::string marks;
    for (Engine::Object* child : CurrentLevel()->GetObject().Find("Car")->Children())
        if (child->Name().starts_with("BulletHole")) marks += child->Name();
    EXPECT_EQ(marks, GetParam().Mark);
}

INSTANTIATE_TEST_SUITE_P(Car, SurfaceMarksTest,
                         testing::Values(MarkCase{"Window", {0, 1.2f, -0.2f}, "BulletHoleGlass"},
                                         MarkCase{"Door", {0, 0.55f, -0.2f}, "BulletHoleMetal"},
                                         MarkCase{"Bonnet", {0, 0.6f, 1.7f}, "BulletHoleMetal"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace WorldTest
