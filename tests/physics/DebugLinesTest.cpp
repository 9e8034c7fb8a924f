/*
 * Builds one shape for each of four colour kinds plus an inactive one, then asks the world for its
 * debug lines without running a step. LinesOf splits the result by colour so that each kind can be
 * measured alone.
 */
#include <algorithm>

#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

using DebugLinesTest = PhysicsScene;

std::vector<DebugLine> LinesOf(const std::vector<DebugLine>& lines, Color colour) {
    std::vector<DebugLine> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const DebugLine& l) { return l.Colour == colour; });
    return found;
}

TEST_F(DebugLinesTest, ShapesComeOutAsLinesColouredByKind) {
    StaticBox("Wall", {0, 0, 0}, Vec3(2));
    StaticBox("Zone", {10, 0, 0}, Vec3(2), true);
    DynamicSphere("Ball", {0, 10, 0}, 0.5f).UseGravity = false;
    DynamicSphere("Lift", {0, 20, 0}, 0.5f).Kinematic = true;
    Object& hidden = StaticBox("Hidden", {0, 30, 0}, Vec3(1));
    hidden.SetActive(false);

    const std::vector<DebugLine> lines = World().DebugLines();

    const std::vector<DebugLine> wall = LinesOf(lines, DebugColors::Static);
    // 36 is three edges for each of a box's 12 triangles, and a size of 2 about the origin puts
    // the line ends on corners at plus or minus 1.
    ASSERT_EQ(wall.size(), 36u);
    for (const DebugLine& line : wall)
        for (const Vec3 end : {line.From, line.To}) EXPECT_EQ(glm::abs(end), Vec3(1));
    EXPECT_EQ(LinesOf(lines, DebugColors::Trigger).size(), 36u);
    const std::vector<DebugLine> ball = LinesOf(lines, DebugColors::Dynamic);
    ASSERT_FALSE(ball.empty());
    for (const DebugLine& line : ball)
        EXPECT_NEAR(glm::distance(line.From, Vec3(0, 10, 0)), 0.5f, 1e-4f);
    EXPECT_EQ(LinesOf(lines, DebugColors::Kinematic).size(), ball.size());
    // Two boxes give 72 and the two equal spheres twice ball.size(), so lines from Hidden or in a
    // fifth colour would break the total.
    EXPECT_EQ(lines.size(), 72u + 2 * ball.size());
}

}  // namespace
}  // namespace PhysicsTest
