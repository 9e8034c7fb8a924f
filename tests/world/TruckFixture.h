#pragma once
// The shipped truck on open ground with its ghost and riders, played from
// its first frame, and shots along rays as the bunker's bullets hand them over.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/world/trucks/Truck.h"
#include "tests/world/PropsFixture.h"

namespace WorldTest {

inline constexpr const char* TruckPrefab = "Prefabs/Trucks/Truck";
inline constexpr const char* GhostTruckPrefab = "Prefabs/Trucks/GhostTruck";

class TruckFixture : public PropsFixture {
protected:
    // Riders stand on the deck of the ghost; the truck drives along +z.
    static nlohmann::json TruckAt(const std::string& name, Engine::Vec3 at, float throttle) {
        return Place(TruckPrefab, name, at, RootFields({{"Truck", {{"Throttle", throttle}}}}));
    }
    static nlohmann::json GhostOf(const std::string& truck, Engine::Vec3 at, int riders) {
        nlohmann::json ghost = Place(GhostTruckPrefab, "Ghost" + truck, at,
                                     RootFields({{"GhostTruck", {{"Truck", truck}}}}));
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < riders; ++i)
            children.push_back({{"template", ZombiePrefab},
                                {"name", truck + "Rider" + std::to_string(i + 1)},
                                {"position", {-0.6f + 0.6f * static_cast<float>(i), 0.55f, -0.4f}}});
        ghost["children"] = std::move(children);
        return ghost;
    }
    void StartWithTrucks(std::vector<nlohmann::json> children) {
        children.push_back(Place(HostagePrefab, "Hostage", {15, 0, 15}));
        sceneExtras.push_back(
            {{"name", "Physics"},
             {"components",
              {{{"type", "PhysicsSettings"},
                {"IgnoredLayerPairs",
                 {{{"A", 22}, {"B", 23}}, {{"A", 22}, {"B", 27}}, {{"A", 22}, {"B", 12}}}}}}}});
        StartWithProps(children);
    }

    Truck& TruckNamed(const std::string& name) { return Prop<Truck>(name); }
    // A shot at the named part of the truck, from 20 m off in the direction `from`.
    void ShootAt(Truck& truck, const std::string& part, Engine::Vec3 from) {
        const Engine::Object* target = truck.GetObject().Find(part);
        ASSERT_NE(target, nullptr) << part;
        const Engine::Vec3 at = target->GetTransform().Position();
        truck.Hit(at + from * 20.0f, -from);
    }
};

}  // namespace WorldTest
