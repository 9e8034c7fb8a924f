/*
 * Plays one small JSON timeline on a gun built of a few objects and checks what its tracks do to
 * them as time is stepped. The fixture binds the timeline in its constructor, so its tests start
 * bound but not playing. The remaining tests cover a player with no timeline, the order of
 * timeline and IK pass within a frame, and loading the same JSON as an asset from a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/camera/PresentationComponents.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

using namespace Engine;
using nlohmann::json;

namespace {

// Over one second the slide moves back a metre and turns a quarter; the
// magazine shows from 0.25 s to 0.5 s. "Missing" names nothing.
constexpr const char* Reload = R"({
    "Duration": 1,
    "Tracks": [
        {"Type": "Activation", "Object": "Magazine", "Active": [[0.25, 0.5]]},
        {"Type": "Transform", "Object": "Body/Slide",
         "Position": [[0, [0, 0, 0]], [1, [0, 0, -1]]],
         "Rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
        {"Type": "Activation", "Object": "Missing", "Active": [[0, 1]]},
        {"Type": "Transform", "Object": "Magazine", "Position": [[0, [0, 1, 0]]]}
    ]
})";

class TimelinePlayerTest : public ::testing::Test {
protected:
    TimelinePlayerTest() {
        // Hidden beforehand, so that only the activation track can bring it into view.
        magazine.SetActive(false);
        // The capture spans just the binding, where the track naming an absent object has to be
        // reported; the other tracks must still bind.
        const Log::Capture log;
        player.SetTimeline(
            std::make_shared<const Timeline>(Timeline::FromJson(json::parse(Reload))));
        EXPECT_TRUE(log.Contains("Missing"));
    }

    // The slide travels towards -z, so the sign is flipped: z = -0.25 reads as 0.25 m back.
    float SlideBack() const { return -slide.GetTransform().LocalPosition().z; }
    float SlideTurn() const { return QuatToEuler(slide.GetTransform().LocalRotation()).y; }

    // The order matters: objects are made under the gun before the constructor body runs, so the
    // tracks' paths can be resolved there.
    App app;
    Object& gun = app.GetScene().CreateObject("Gun");
    Object& slide =
        app.GetScene().CreateObject("Slide", &app.GetScene().CreateObject("Body", &gun));
    Object& magazine = app.GetScene().CreateObject("Magazine", &gun);
    TimelinePlayer& player = gun.AddComponent<TimelinePlayer>();
};

TEST_F(TimelinePlayerTest, ListsTheObjectsItsTracksBindOnce) {
    EXPECT_EQ(player.Duration(), 1);
    // Four tracks give two entries: Magazine is named twice but listed once, and Missing is left
    // out. The order is that of first mention in the JSON.
    ASSERT_EQ(player.BoundObjects().size(), 2u);
    EXPECT_EQ(player.BoundObjects()[0].Get(), &magazine);
    EXPECT_EQ(player.BoundObjects()[1].Get(), &slide);
}

TEST_F(TimelinePlayerTest, MovesAndActivatesItsObjectsAndEndsOnTime) {
    app.Step(0.25f);
    EXPECT_EQ(SlideBack(), 0);  // nothing moves before Play
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(magazine.ActiveSelf());
    // Play applies time 0 at once, without a step, so the magazine's single position key has
    // already placed it.
    EXPECT_EQ(magazine.GetTransform().LocalPosition(), Vec3(0, 1, 0));

    app.Step(0.25f);
    // At exactly 0.25 s the magazine is shown, and at 0.5 s it still is, so both ends of the
    // interval count as inside; at 0.75 s it is hidden.
    EXPECT_TRUE(magazine.ActiveSelf());
    EXPECT_NEAR(SlideBack(), 0.25f, 1e-5f);
    app.Step(0.25f);
    EXPECT_TRUE(magazine.ActiveSelf());
    EXPECT_NEAR(SlideBack(), 0.5f, 1e-5f);
    EXPECT_NEAR(SlideTurn(), 45, 1e-3f);
    app.Step(0.25f);
    EXPECT_FALSE(magazine.ActiveSelf());
    EXPECT_TRUE(player.IsPlaying());

    app.Step(0.3f);  // past the end: the final keys, and done
    EXPECT_FALSE(player.IsPlaying());
    // The steps add up to 1.05 s, and the time is held at the duration.
    EXPECT_EQ(player.Time(), 1);
    EXPECT_NEAR(SlideBack(), 1, 1e-5f);
    EXPECT_NEAR(SlideTurn(), 90, 1e-3f);

    // A finished player must stop writing to its objects, so a position set by hand survives the
    // next step.
    slide.GetTransform().SetLocalPosition({0, 0, 7});
    app.Step(0.25f);
    EXPECT_EQ(slide.GetTransform().LocalPosition(), Vec3(0, 0, 7));
}

TEST_F(TimelinePlayerTest, RunsOnScaledTimeAndHoldsWhileOff) {
    player.Play();
    app.GetTime().SetTimeScale(0.5f);
    app.Step(0.25f);
    // A 0.25 s step at half speed advances the timeline by 0.125 s.
    EXPECT_NEAR(player.Time(), 0.125f, 1e-6f);
    app.GetTime().SetTimeScale(0);
    app.Step(0.25f);
    EXPECT_NEAR(player.Time(), 0.125f, 1e-6f);

    app.GetTime().SetTimeScale(1);
    player.SetEnabled(false);
    app.Step(0.25f);
    EXPECT_NEAR(player.Time(), 0.125f, 1e-6f);
    player.SetEnabled(true);
    app.Step(0.25f);
    // 0.125 + 0.25: the step spent disabled is not made up for.
    EXPECT_NEAR(player.Time(), 0.375f, 1e-6f);
}

TEST_F(TimelinePlayerTest, StopLeavesObjectsWherePlayRestartsThem) {
    player.Play();
    app.Step(0.25f);
    app.Step(0.25f);
    // Stopped at 0.5 s, the slide is halfway and the magazine shown; Stop puts nothing back, while
    // the next Play returns both to their state at time 0 before any step.
    player.Stop();
    app.Step(0.25f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(SlideBack(), 0.5f, 1e-5f);
    EXPECT_TRUE(magazine.ActiveSelf());

    player.Play();
    EXPECT_EQ(SlideBack(), 0);
    EXPECT_FALSE(magazine.ActiveSelf());
    app.Step(0.25f);
    EXPECT_NEAR(SlideBack(), 0.25f, 1e-5f);
}

TEST(TimelinePlayerEmptyTest, WithoutATimelinePlayDoesNothing) {
    App app;
    TimelinePlayer& player = app.GetScene().CreateObject("Chest").AddComponent<TimelinePlayer>();
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Duration(), 0);
    EXPECT_TRUE(player.BoundObjects().empty());
}

// Reaches the right hand for the grip wherever the timeline has put it this frame.
class GripReach : public Component {
public:
    explicit GripReach(Object& grip) : m_Grip(grip) {}

private:
    void OnCreate() override {
        m_Subscription =
            GetObject().GetComponent<Animator>()->IKPass().Subscribe([this](Animator& animator) {
                animator.SetIKGoal(Hand::Right,
                                   {m_Grip->GetTransform().Position(), IdentityRotation, 1, 1});
            });
    }

    // Held as a handle to the object, whose position is read afresh in each pass.
    Handle<Object> m_Grip;
    Subscription m_Subscription;
};

TEST_F(TimelinePlayerTest, TheIKPassSeesWhereTheTimelineMovedItsTargetThisFrame) {
    Object& arms = app.GetScene().CreateObject("Arms");
    arms.AddComponent<Animator>();
    // Added after the animator, because its creation hook looks the animator up on the same object
    // and uses it unchecked.
    arms.AddComponent<GripReach>(slide);
    player.Play();
    app.Step(0.25f);
    // A goal still at z = 0 would mean that the IK pass ran before the timeline moved the slide,
    // leaving the hand a frame behind.
    EXPECT_NEAR(arms.GetComponent<Animator>()->GetIKGoal(Hand::Right).Position.z, -0.25f, 1e-5f);
}

TEST(TimelineAssetTest, AnAuthoredAssetLoadsAtCreationAndBindsBelowThePlayer) {
    const std::filesystem::path content =
        std::filesystem::path(::testing::TempDir()) / "brisklet-timeline-asset";
    std::filesystem::create_directories(content / "Timelines");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(content / "Timelines" / "Reload.json") << Reload;
    ComponentRegistry registry;
    RegisterPresentationComponents(registry);
    App app;
    InstallContent(app, content, registry);

    Object& gun = app.GetScene().CreateObject("Gun");
    Object& slide =
        app.GetScene().CreateObject("Slide", &app.GetScene().CreateObject("Body", &gun));
    app.GetScene().CreateObject("Magazine", &gun);
    TimelinePlayer* player = nullptr;
    {
        // Creation waits for the end of this scope, so the player has its Asset name by the time
        // it loads the timeline.
        Scene::CreationBatch batch(app.GetScene());
        player = &gun.AddComponent<TimelinePlayer>();
        // The name is relative to the content folder and has no extension; it stands for the
        // Reload.json written above.
        registry.Apply(*player, json{{"Asset", "Timelines/Reload"}});
    }
    EXPECT_EQ(player->Duration(), 1);
    EXPECT_EQ(player->BoundObjects().size(), 2u);
    player->Play();
    app.Step(0.25f);
    EXPECT_NEAR(slide.GetTransform().LocalPosition().z, -0.25f, 1e-5f);
    // Failed EXPECT checks do not leave the test, so the folder is still removed after them.
    std::filesystem::remove_all(content);
}

}  // namespace
