/*
 * Fills a debug event with three lists, read afresh from the running level at each call.
 * ReportWorld walks the level's trucks, zombies and hostages and hands each one it keeps to a
 * small builder, which turns it into a JSON object. Zombies and hostages share the Entry template,
 * as both offer the same calls; the dead among them are left out, while dead or crashed trucks
 * stay in and carry flags.
 */
#include "game/world/WorldReport.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/levels/Level.h"
#include "game/world/Hostage.h"
#include "game/world/WorldLinks.h"
#include "game/world/WorldNames.h"
#include "game/world/Zombie.h"
#include "game/world/trucks/Truck.h"

namespace {

nlohmann::json Point(Engine::Vec3 v) {
    return {v.x, v.y, v.z};
}

// The torso's screen point in pixels through the main camera; null without one.
nlohmann::json ScreenOf(Engine::App& app, const Engine::Object& character) {
    Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
    if (!camera) return nullptr;
    const Engine::Object* torso = character.Find("Torso");
    // A character without a child named Torso is placed by its own origin.
    const Engine::Vec3 world = (torso ? *torso : character).GetTransform().Position();
    const Engine::Vec2 screen = Engine::Input::Of(app).ScreenSize();
    const Engine::Vec3 viewport = camera->WorldToViewportPoint(world, screen);
    // Viewport coordinates are fractions of the screen: 0.5 on a screen 1920 wide gives pixel 960.
    return {viewport.x * screen.x, viewport.y * screen.y};
}

template <class Character>
nlohmann::json Entry(Engine::App& app, const Character& character, std::string type,
                     std::string state) {
    return {{"name", character.GetObject().Name()},
            {"type", std::move(type)},
            {"state", std::move(state)},
            {"health", character.CurrentHealth()},
            {"position", Point(character.GetTransform().Position())},
            {"screen", ScreenOf(app, character.GetObject())}};
}

// Wheels are counted as those still whole: 6 with 2 broken gives 4.
nlohmann::json TruckEntry(const Truck& truck) {
    return {{"name", truck.GetObject().Name()},
            {"position", Point(truck.GetTransform().Position())},
            {"speed", truck.Speed()},
            {"wheels", truck.WheelCount() - truck.BrokenWheelCount()},
            {"riders", truck.AliveRiderCount()},
            {"crashed", truck.IsCrashed()},
            {"dead", truck.IsDead()}};
}

}  // namespace

void ReportWorld(nlohmann::json& event) {
    // Made as arrays from the start, so that a list with nothing in it, or a report without a
    // level, is written as [] and not null.
    nlohmann::json zombies = nlohmann::json::array();
    nlohmann::json hostages = nlohmann::json::array();
    nlohmann::json trucks = nlohmann::json::array();
    if (const Brisklet::Level* level = World::CurrentLevel()) {
        for (const Truck* truck : level->GetObject().GetComponentsInChildren<Truck>())
            trucks.push_back(TruckEntry(*truck));
        Engine::App& app = level->GetApp();
        for (const auto& zombie : level->Zombies)
            if (zombie && zombie->IsAlive())
                zombies.push_back(Entry(app, *zombie, NameOf(zombie->ZombieType, ZombieTypeNames()),
                                        NameOf(zombie->State(), ZombieStateNames())));
        for (const auto& hostage : level->Hostages)
            if (hostage && hostage->IsAlive())
                hostages.push_back(
                    Entry(app, *hostage, "Hostage", NameOf(hostage->State(), HostageStateNames())));
    }
    // Replaces lists of the same names already in the event, which must be a JSON object or null
    // for the keys to be set.
    event["zombies"] = std::move(zombies);
    event["hostages"] = std::move(hostages);
    event["trucks"] = std::move(trucks);
}
