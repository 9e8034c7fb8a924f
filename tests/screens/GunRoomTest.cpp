// The gun room of the shipped scene: the rack in unlock order, the labels of
// locked guns, the opening with input asleep, the pan within bounds and the snap.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/config/Registry.h"
#include "game/shop/GunRoom.h"
#include "tests/screens/ScreensFixture.h"

using namespace ScreensTest;

namespace {

using Brisklet::GunRoom;
using Brisklet::GunSlotCanvasType;

// Runs the gun room from the project's own prefabs, with unlock levels delivered by the test, and
// checks the rack and the camera. SetUp must add the prefabs, the scene entry and the unlock
// levels before it starts the screens. After that the tests open the room through the GuiManager,
// read slots and camera through the GunRoom instance, and send pointer events one frame at a time.
// Positions are compared in local space, camera against slot.
class GunRoomTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        const fs::path content = fs::path(BRISKLET_SOURCE_DIR) / "content";
        Write("Prefabs/GunRoom.json", TestSupport::ReadText(content / "Prefabs/GunRoom.json"));
        for (const char* gun : {"Sniper", "Minigun", "RocketLauncher", "M4", "AirStrike", "Shotgun"})
            Write(std::string("Prefabs/GunRack/") + gun + ".json",
                  TestSupport::ReadText(content / "Prefabs/GunRack" / (std::string(gun) + ".json")));
        sceneExtras.push_back({{"template", "Prefabs/GunRoom"}});
        // Only these three guns get an unlock level, though six gun prefabs are copied. The value
        // is a string that itself holds JSON, so it is written as a raw literal.
        remote.Deliver(
            {{"levelConfig", R"({"SniperUnlock": 1, "MinigunUnlock": 10, "M4Unlock": 20})"}});
        StartWithScreens();
    }
    GunRoom& Room() { return *GunRoom::Instance(); }
    Brisklet::GunSlot& Slot(std::size_t i) { return *Room().GunSlots[i]; }
    Engine::Vec3 CamAt() { return Room().MovingCam->GetObject().GetTransform().LocalPosition(); }
};

TEST_F(GunRoomTest, TheRackShowsUnlockedGunsTheNextOnesProgressAndLaterOnesTheirLevel) {
    // Level 15 lies halfway between the Minigun at 10 and the M4 at 20, so the M4 is the next gun
    // with (15 - 10) / (20 - 10) = 0.5. It must be set before the room opens, as the opening
    // places the camera by it.
    Brisklet::Registry::SetCurrentLevelNo(15);
    Gui().OpenGunRoom();
    struct Case {
        std::size_t slot;
        const char* gun;
        float percentage;
        GunSlotCanvasType canvas;
    };
    for (const Case& c : {Case{0, "Sniper", 1, GunSlotCanvasType::None},
                          Case{1, "Minigun", 1, GunSlotCanvasType::None},
                          Case{2, "M4", 0.5f, GunSlotCanvasType::ProgressBar}}) {
        EXPECT_EQ(Slot(c.slot).GetObject().Find(std::string("") + c.gun) != nullptr, true) << c.gun;
        EXPECT_FLOAT_EQ(Slot(c.slot).Percentage, c.percentage) << c.gun;
        EXPECT_EQ(Slot(c.slot).CurrentCanvas, c.canvas) << c.gun;
    }
    EXPECT_EQ(Slot(2).UnlockLevelCanvas->Value, "UNLOCKS AT LEVEL 20");
    EXPECT_FALSE(Slot(3).IsLoaded) << "three guns unlock by level in this scene";
    EXPECT_EQ(Slot(7).CurrentCanvas, GunSlotCanvasType::ComingSoon);
    EXPECT_EQ(Slot(7).ComingSoonCanvas->Value, "COMING SOON!");
    const Engine::Vec3 slot = Slot(2).GetObject().GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(CamAt().z, slot.z) << "the camera starts at the next gun";

    Brisklet::Registry::SetCurrentLevelNo(5);
    // The room is already open, so the slots have to be refreshed by hand after the level number
    // changes.
    Room().UpdateGuns();
    // Progress runs from the previous gun's unlock level: (5 - 1) / (10 - 1) = 4/9. The M4 is now
    // two guns ahead, so it shows its level instead of a bar.
    EXPECT_FLOAT_EQ(Slot(1).Percentage, 4.0f / 9);
    EXPECT_EQ(Slot(2).CurrentCanvas, GunSlotCanvasType::UnlockLevel);
    EXPECT_EQ(Slot(2).GunOnRack->GunRenderers.front()->Material, "GunGhost");
}

TEST_F(GunRoomTest, TheOpeningSleepsThenDragsStayInBoundsAndAReleaseSnapsToASlot) {
    Gui().OpenGunRoom();
    Step();
    EXPECT_TRUE(Room().IsSleeping());
    EXPECT_FALSE(IsShown("GunRoom/ExitButton"));
    const Engine::Vec3 start = CamAt();
    Engine::Input& input = Engine::Input::Of(*app);
    input.PointerDown({500, 900});
    Step();
    input.PointerMove({100, 100});
    Step();
    EXPECT_EQ(CamAt(), start) << "no pan while the room animates";
    // The press made during the opening is released before the room wakes, so it cannot turn into
    // a drag once panning is allowed.
    input.PointerUp();
    StepSeconds(1.6);
    ASSERT_FALSE(Room().IsSleeping());
    EXPECT_TRUE(IsShown("GunRoom/ExitButton"));

    // Both targets lie far outside the screen in opposite directions, so the drags push the camera
    // against the limits at either end.
    for (const Engine::Vec2 to : {Engine::Vec2{4000, -3000}, Engine::Vec2{-4000, 6000}}) {
        input.PointerDown({540, 960});
        Step();
        for (int i = 1; i <= 10; ++i) {
            // Moves a tenth of the way in each frame. Towards 4000, -3000 the first position is
            // 886, 564. The limits are checked after every move, so passing them briefly in
            // mid-drag fails too.
            input.PointerMove(Engine::Vec2{540, 960} + (to - Engine::Vec2{540, 960}) * (i / 10.0f));
            Step();
            EXPECT_GE(CamAt().y, GunRoom::CamBoundY.x - 1e-4f);
            EXPECT_LE(CamAt().y, GunRoom::CamBoundY.y + 1e-4f);
            EXPECT_GE(CamAt().z, GunRoom::CamBoundZ.x - 1e-4f);
            EXPECT_LE(CamAt().z, GunRoom::CamBoundZ.y + 1e-4f);
        }
        input.PointerUp();
        Step();
        StepSeconds(0.3);
        // ASSERT rather than EXPECT, because the next line dereferences the slot.
        ASSERT_TRUE(Room().ClosestSlot());
        const Engine::Vec3 slot = Room().ClosestSlot()->GetObject().GetTransform().LocalPosition();
        EXPECT_NEAR(CamAt().z, slot.z, 1e-3f);
        EXPECT_NEAR(CamAt().y, slot.y, 1e-3f);
    }
    // One entry for each of the two releases in the loop, so the press ignored during the opening
    // must have left none.
    EXPECT_EQ(app->GetTrace().Count("GunRoomSlot"), 2u);
    Tap("GunRoom/ExitButton");
    EXPECT_FALSE(IsShown("GunRoom"));
}

}  // namespace
