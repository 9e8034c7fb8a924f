/*
 * Describes the whole level as JSON and then starts it. StartBunker fills the inherited extras
 * lists with the BunkerLevel extension and the interface, collects the road, bunker, cameras and
 * trucks as children, and hands these to StartWithTrucks last. The extension refers to the objects
 * by name or path, so a name changed in one place must change in the other. The remaining helpers
 * look things up in the running level and work only after StartBunker.
 */
#pragma once
// A bunker level on a straight road: trucks with riders driving along +z at a
// bunker at z = 18, the intro and scope cameras, and the shipped interface.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "game/modes/BunkerLevel.h"
#include "tests/world/TruckFixture.h"

namespace ModesTest {

using namespace WorldTest;

inline constexpr float BunkerZ = 18;
// An offset from the followed truck, not a place in the world: with the truck at z = -10 the
// player belongs at z = -10 + 16 = 6.
inline const Engine::Vec3 CarCamPosition{0, 4, 16};

class BunkerFixture : public TruckFixture {
protected:
    struct TruckSetup {
        std::string Name;
        float Z;
        float Throttle;
        int Riders;
    };

    // The list must hold at least one truck, since its first entry is the one the level follows at
    // the start.
    void StartBunker(const std::vector<TruckSetup>& trucks,
                     std::vector<nlohmann::json> extra = {}) {
        levelExtras.push_back({{"type", "BunkerLevel"},
                               {"Truck", trucks.front().Name},
                               {"Bunker", "Bunker"},
                               {"CinematicCam1", "Cameras/Cinematic1"},
                               {"CinematicCam2", "Cameras/Cinematic2"},
                               {"ScopeCam", "Cameras/Scope"},
                               {"ReloadCam", "Cameras/Reload"},
                               {"CarCamPosition", {CarCamPosition.x, CarCamPosition.y, CarCamPosition.z}},
                               {"CarCamRotation", {8, 180, 0}}});
        sceneExtras.push_back({{"template", "Ui/Canvas"}});
        std::vector<nlohmann::json> children = std::move(extra);
        children.push_back(Box("Road", {0, -0.5f, 0}, {14, 1, 90}));
        children.push_back({{"name", "Bunker"},
                            {"position", {0, 1, BunkerZ}},
                            {"components",
                             {{{"type", "BoxCollider"}, {"IsTrigger", true}, {"Size", {14, 3, 1}}},
                              {{"type", "Bunker"}}}}});
        nlohmann::json cameras = nlohmann::json::array();
        // These names complete the "Cameras/..." paths given to the extension above.
        for (const char* name : {"Cinematic1", "Cinematic2", "Scope", "Reload"})
            cameras.push_back({{"name", name}, {"components", {{{"type", "VirtualCamera"}}}}});
        children.push_back({{"name", "Cameras"}, {"children", cameras}});
        for (const TruckSetup& truck : trucks) {
            // The truck and the ghost that carries its riders start from the same point.
            const Engine::Vec3 at{0, 1, truck.Z};
            children.push_back(TruckAt(truck.Name, at, truck.Throttle));
            children.push_back(GhostOf(truck.Name, at, truck.Riders));
        }
        StartWithTrucks(children);
    }

    Brisklet::BunkerLevel& Bunker() {
        return *CurrentLevel()->FindExtension<Brisklet::BunkerLevel>();
    }
    Brisklet::PlayerController& Player() { return *Game().Player; }
    // Riders count from 1 and sit under the ghost, as in "GhostTruck1/Truck1Rider1". Pass no more
    // riders than the truck was set up with, or the lookup asks for one that was never placed.
    void KillRiders(const std::string& truck, int riders) {
        for (int i = 1; i <= riders; ++i)
            ZombieNamed("Ghost" + truck + "/" + truck + "Rider" + std::to_string(i))
                .SetCurrentHealth(0);
    }
    // A tap at the screen's centre: down one frame, up the next.
    void Tap() {
        Engine::Input& input = Engine::Input::Of(*app);
        input.PointerDown({540, 900});
        Step();
        input.PointerUp();
        Step();
    }
};

}  // namespace ModesTest
