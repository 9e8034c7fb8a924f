// A shipped building through the runner: the sniper shoots out the joints of
// the tower's lowest floor one by one; four leave it standing, the fifth
// brings it and both floors above down, with the zombies up there.

#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

using namespace RunnerTesting;

namespace {

class BuildingScenarioTest : public RunnerTest {};

TEST_F(BuildingScenarioTest,
       FourJointsShotLeaveTheFloorStandingAndTheFifthBringsItAndThoseAboveDown) {
    // Level 22 stands the tower on the street's left; each shot zooms in, aims and lifts.
    std::string script = R"({"frame": 5, "action": "debug", "command": "goto", "level": 22}
{"frame": 20, "action": "debug", "command": "select-gun", "gun": "Sniper"}
)";
    int frame = 60;
    for (int joint : {1, 2, 4, 5, 3}) {
        script +=
            R"({"frame": )" + std::to_string(frame) +
            R"(, "action": "pointer-down", "x": 540, "y": 900}
{"frame": )" +
            std::to_string(frame + 25) +
            R"(, "action": "debug", "command": "aim-at", "object": "Building/Tower/Floor1/Joint)" +
            std::to_string(joint) + R"("}
{"frame": )" +
            std::to_string(frame + 27) +
            R"(, "action": "pointer-up"}
)";
        frame += 70;
    }
    const auto trace = Play(script, 600);
    const auto hits = Named(trace, "BulletHit");
    int jointsHit = 0;
    for (const auto& hit : hits)
        if (hit["layer"] == "Destructible") ++jointsHit;
    ASSERT_EQ(jointsHit, 5);
    const auto collapsed = Named(trace, "FloorCollapsed");
    ASSERT_EQ(collapsed.size(), 3u);
    // Nothing gives way before the fifth joint, then all three floors at once.
    const auto fifth = Named(trace, "ShotFired").at(4)["frame"].get<int>();
    for (std::size_t i = 0; i < collapsed.size(); ++i) {
        EXPECT_EQ(collapsed[i]["building"], "Tower");
        EXPECT_EQ(collapsed[i]["floor"], static_cast<int>(i) + 1);
        EXPECT_GT(collapsed[i]["frame"].get<int>(), fifth);
        EXPECT_EQ(collapsed[i]["frame"], collapsed[0]["frame"]);
    }
    // The zombies up on the floors come down with them.
    int fallen = 0;
    for (const auto& damage : Named(trace, "ZombieDamaged"))
        if (damage["source"] == "Fall") ++fallen;
    EXPECT_GE(fallen, 2);
    EXPECT_EQ(trace.back()["errors"], 0);
}

}  // namespace
