// Switching the live virtual camera through the camera manager.

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/App.h"
#include "game/player/CameraManager.h"

using Brisklet::CameraManager;
using Engine::BlendStyle;

namespace {

// Checks how the camera manager picks the live camera and the blend that leads to it. The manager
// raises a camera's priority above those it gave out before and sets the director's default blend;
// the director then moves the main camera. Tests read priorities at once, but step the app in
// frames of 0.1 s before reading the main camera's position. Cameras stand at different x values,
// so that position shows how far a blend has come.
class CameraManagerTest : public ::testing::Test {
protected:
    CameraManagerTest() {
        // Set before the manager is activated, because this is the blend ChangeCameraWithDefault
        // has to bring back later.
        director.SetDefaultBlend({BlendStyle::EaseInOut, 1});
        // Created once its fields are set, as a scene load does.
        Engine::Object& managerObject = app.GetScene().CreateObject("CameraManager");
        managerObject.SetActive(false);
        managerObject.AddComponent<CameraManager>().MainCamera = &main;
        managerObject.SetActive(true);
    }

    Engine::VirtualCamera& MakeCamera(const std::string& name, float x) {
        Engine::Object& object = app.GetScene().CreateObject(name);
        object.GetTransform().SetPosition({x, 0, 0});
        auto& camera = object.AddComponent<Engine::VirtualCamera>();
        // Below the first priority the manager hands out, which is 2, so a new camera does not
        // take over by itself.
        camera.Priority = 0;
        return camera;
    }
    CameraManager& Manager() { return *CameraManager::Instance(); }
    float MainX() const { return main.GetTransform().Position().x; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app.Step(0.1f);
    }

    // The order of these members matters: the director, the main camera and both virtual cameras
    // are built from app by their initialisers. The constructor body runs after them all, so it
    // can use director and main.
    Engine::App app;
    Engine::CameraDirector& director = Engine::CameraDirector::Of(app);
    Engine::Camera& main = app.GetScene().CreateObject("Main").AddComponent<Engine::Camera>();
    Engine::VirtualCamera& a = MakeCamera("A", 0);
    Engine::VirtualCamera& b = MakeCamera("B", 10);
};

TEST_F(CameraManagerTest, EverySwitchHandsOutAHigherPrioritySoTheLastCameraIsLive) {
    EXPECT_EQ(director.MainCamera(), &main);
    Manager().ChangeCameraWithDefault(&a);
    EXPECT_EQ(a.Priority, 2);  // the counter starts at 1
    Manager().ChangeCameraWithBlend(&b, 1, BlendStyle::EaseInOut);
    EXPECT_EQ(b.Priority, 3);
    EXPECT_EQ(a.Priority, 2);
    EXPECT_EQ(director.LiveCamera(), &b);
    EXPECT_EQ(Manager().CurrentVirtualCamera(), &b);
    // Camera A still holds 2 while B holds 3, so A becomes live again only if this switch gives it
    // a new, higher number.
    Manager().ChangeCameraWithDefault(&a);
    EXPECT_EQ(director.LiveCamera(), &a);
}

TEST_F(CameraManagerTest, ATimeOfZeroCutsAndLaterSwitchesCutUntilTheDefaultIsBack) {
    Manager().ChangeCameraWithDefault(&a);
    Step(2);
    // The style asks for easing, yet the time of 0 decides: one frame later the camera is at B's
    // 10.
    Manager().ChangeCameraWithBlend(&b, 0, BlendStyle::EaseInOut);
    Step(1);
    EXPECT_FLOAT_EQ(MainX(), 10);

    // A camera that becomes live on its own also cuts: the blend stays in force.
    Engine::VirtualCamera& c = MakeCamera("C", 20);
    c.Priority = 100;
    Step(1);
    EXPECT_FLOAT_EQ(MainX(), 20);

    Manager().ChangeCameraWithDefault(&a);  // back to the authored 1 s blend
    // C's 100 outranks A until here, so lowering it is what starts the blend from 20 to 0. Five
    // frames land well inside the 1 s blend, and eleven are past its end.
    c.Priority = 0;
    Step(5);
    EXPECT_GT(MainX(), 1);
    EXPECT_LT(MainX(), 19);
    Step(6);
    EXPECT_FLOAT_EQ(MainX(), 0);
}

TEST_F(CameraManagerTest, ABlendWithATimeTakesThatLongInItsStyle) {
    Manager().ChangeCameraWithDefault(&a);
    Step(2);
    Manager().ChangeCameraWithBlend(&b, 2, BlendStyle::Linear);
    EXPECT_EQ(director.DefaultBlend(), (Engine::CameraBlend{BlendStyle::Linear, 2}));
    // One frame to start and ten of 0.1 s make 1 s of the 2 s blend, so the linear position is
    // halfway from 0 to 10.
    Step(11);  // the blend starts in the pass after the switch
    EXPECT_NEAR(MainX(), 5, 0.01f);
    Step(10);
    EXPECT_FLOAT_EQ(MainX(), 10);
}

TEST_F(CameraManagerTest, ANullCameraIsIgnored) {
    Manager().ChangeCameraWithDefault(&a);
    Manager().ChangeCameraWithBlend(nullptr, 0, BlendStyle::Cut);
    Manager().ChangeCameraWithDefault(nullptr);
    EXPECT_EQ(Manager().CurrentVirtualCamera(), &a);
    EXPECT_EQ(director.DefaultBlend(), (Engine::CameraBlend{BlendStyle::EaseInOut, 1}));
    Manager().ChangeCameraWithBlend(&b, 1, BlendStyle::EaseInOut);
    // A took 2, so 3 shows that the two null calls used up no number. They also left the blend
    // alone and added no event to the trace.
    EXPECT_EQ(b.Priority, 3);
    EXPECT_EQ(app.GetTrace().Count("CameraChanged"), 2u);
}

}  // namespace
