/*
 * Feeds JSON documents to Timeline::FromJson and checks both what it builds and what it refuses.
 * The first three tests parse good documents, then sample the resulting tracks at chosen times: on
 * keys, between them and beyond both ends. The parameterised suite at the end runs one body over a
 * table of faulty documents, and each must throw a ContentError whose text contains the fragment
 * given beside it. The tests share no state, so a new fault needs only another table row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/anim/Timeline.h"
#include "engine/content/ContentError.h"

using namespace Engine;
using nlohmann::json;

namespace {

TEST(TimelineTest, ReadsTracksAndKeysFromJson) {
    const Timeline timeline = Timeline::FromJson(json::parse(R"({
        "Duration": 1.2,
        "Tracks": [
            {"Type": "Activation", "Object": "Magazine", "Active": [[0.0, 0.4], [0.9, 1.2]]},
            {"Type": "Transform", "Object": "Gun/Slide",
             "Position": [[0.0, [0, 0, 0]], [0.3, [0, 0, -0.05]]],
             "Rotation": [[0.3, [0, 90, 0]]]}
        ]
    })"));
    EXPECT_EQ(timeline.Duration, 1.2f);
    ASSERT_EQ(timeline.Tracks.size(), 2u);
    const TimelineTrack& magazine = timeline.Tracks[0];
    EXPECT_EQ(magazine.Type, TrackType::Activation);
    EXPECT_EQ(magazine.Object, "Magazine");
    // Both ends of an interval count as active: 0.4 and 1.2 are closing ends, while 0.5 falls in
    // the gap before 0.9.
    EXPECT_TRUE(magazine.ActiveAt(0.4f));
    EXPECT_FALSE(magazine.ActiveAt(0.5f));
    EXPECT_TRUE(magazine.ActiveAt(1.2f));

    const TimelineTrack& slide = timeline.Tracks[1];
    EXPECT_EQ(slide.Type, TrackType::Transform);
    EXPECT_EQ(slide.Object, "Gun/Slide");
    // 0.15 is halfway between the keys at 0 and 0.3, so z is half of -0.05.
    EXPECT_NEAR(slide.PositionAt(0.15f)->z, -0.025f, 1e-6f);
    // Outside the keys the nearest one holds: the first before 0 s, the last after 0.3 s.
    EXPECT_EQ(*slide.PositionAt(-1), Vec3(0));
    EXPECT_EQ(*slide.PositionAt(5), Vec3(0, 0, -0.05f));
    EXPECT_NEAR(QuatToEuler(*slide.RotationAt(0)).y, 90, 1e-3f);  // one key holds throughout
    EXPECT_FALSE(magazine.PositionAt(0).has_value());
}

TEST(TimelineTest, WithoutADurationLastsUntilItsLatestTime) {
    const Timeline timeline = Timeline::FromJson(json::parse(R"({"Tracks": [
        {"Type": "Activation", "Object": "A", "Active": [[0.5, 0.75]]},
        {"Type": "Transform", "Object": "B", "Rotation": [[0, [0, 0, 0]], [1.5, [0, 0, 0]]]}
    ]})"));
    // The latest time may come from either kind of track; here the rotation key at 1.5 outlasts
    // the interval ending at 0.75.
    EXPECT_EQ(timeline.Duration, 1.5f);
}

// Rotations turn the shorter way between keys and stay unit quaternions.
TEST(TimelineTest, RotationsBlendAlongTheShorterArc) {
    const Timeline timeline = Timeline::FromJson(json::parse(R"({"Tracks": [
        {"Type": "Transform", "Object": "Quarter", "Rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
        {"Type": "Transform", "Object": "Across", "Rotation": [[0, [0, 170, 0]], [1, [0, -170, 0]]]}
    ]})"));
    const Quat quarter = *timeline.Tracks[0].RotationAt(0.5f);
    const Quat across = *timeline.Tracks[1].RotationAt(0.5f);
    EXPECT_NEAR(QuatToEuler(quarter).y, 45, 1e-3f);
    // From 170 to -170 is 20 degrees through 180 but 340 through 0. The absolute value is needed
    // because 180 and -180 are the same turn.
    EXPECT_NEAR(std::abs(QuatToEuler(across).y), 180, 1e-3f);  // through 180, not through 0
    // 0.2 adds a blend with unequal weights to the two midpoints.
    for (const Quat q : {quarter, across, *timeline.Tracks[1].RotationAt(0.2f)})
        EXPECT_NEAR(glm::length(q), 1, 1e-6f);
}

struct BadCase {
    const char* Name;
    const char* Document;
    const char* Message;  // part of the error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadCase's namespace.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.Name;
}

class BadTimelineTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadTimelineTest, IsRefusedNamingTheFault) {
    try {
        Timeline::FromJson(json::parse(GetParam().Document));
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().Message), std::string::npos)
            << error.what();
    }
}

// Name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadTimelineTest,
    ::testing::Values(
        BadCase{"NoTracks", R"({"Duration": 1})", "missing \"Tracks\""},
        BadCase{"UnknownType", R"({"Tracks": [{"Type": "Audio"}]})", "track 0: Type \"Audio\""},
        BadCase{"MisspeltMember", R"({"Tracks": [{"Type": "Transform", "Postion": []}]})",
                "track 0: unknown member \"Postion\""},
        BadCase{
            "KeysOutOfOrder",
            R"({"Tracks": [{"Type": "Transform", "Position": [[1, [0,0,0]], [0.5, [0,0,0]]]}]})",
            "track 0: Position: key at 0.5 s"},
        BadCase{"ReversedInterval",
                R"({"Tracks": [{"Type": "Activation", "Active": [[0, 1], [2, 1]]}]})",
                "track 0: Active: element 1: interval ends at 1 s"},
        BadCase{"KeyWithoutValue", R"({"Tracks": [{"Type": "Transform", "Position": [[0]]}]})",
                "track 0: Position: element 0: expected a pair"},
        BadCase{"TransformWithoutKeys", R"({"Tracks": [{"Type": "Transform", "Object": "A"}]})",
                "needs \"Position\" or \"Rotation\""},
        BadCase{"NegativeDuration", R"({"Duration": -1, "Tracks": []})",
                "Duration: expected 0 or more"}),
    [](const ::testing::TestParamInfo<BadCase>& test) { return std::string(test.param.Name); });

}  // namespace
