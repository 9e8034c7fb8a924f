#pragma once
// A driving level on open ground: a straight 30 m road along z from -15 to 15,
// the player's car on it, and whatever stages, areas and props a test places.

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/modes/CarLevel.h"
#include "game/modes/CarStage.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"
#include "tests/world/PropsFixture.h"

namespace ModesTest {

class CarLevelFixture : public WorldTest::PropsFixture {
protected:
    // Plays the road with `children` under the level; `car` adds CarLevel fields.
    void StartRoad(std::vector<nlohmann::json> children,
                   nlohmann::json car = nlohmann::json::object()) {
        nlohmann::json scene = nlohmann::json::parse(SceneText());
        for (auto& object : scene["objects"]) {
            if (object["name"] != "Player") continue;
            object["components"][0]["Car"] = "Player/Car";
            object["components"][0]["CarAttackTarget"] = "Player/Car/AttackTarget";
            object["children"].push_back(
                {{"name", "Car"},
                 {"layer", 19},
                 {"active", false},
                 {"position", {0, -2.5, 0}},
                 {"components",
                  {{{"type", "BoxCollider"}, {"IsTrigger", true}, {"Size", {2, 2, 4}}},
                   {{"type", "CarImpact"}}}},
                 {"children", {{{"name", "AttackTarget"}, {"position", {0, -0.75, 0}}}}}});
        }
        scene["objects"].push_back({{"name", "Main Camera"},
                                    {"tag", "MainCamera"},
                                    {"position", {0, 8, -25}},
                                    {"components", {{{"type", "Camera"}}}}});
        sceneText = scene.dump();
        sceneExtras.push_back({{"template", "Ui/Canvas"}});
        nlohmann::json level = {{"type", "CarLevel"}, {"CarPath", "Road"}, {"MaxHealth", 100}};
        level.update(car);
        levelExtras.push_back(level);
        children.push_back({{"name", "Road"},
                            {"components",
                             {{{"type", "BezierPath"},
                               {"Points", {{0, 0, -15}, {0, 0, -5}, {0, 0, 5}, {0, 0, 15}}}}}}});
        StartWithProps(children);
    }

    // A trigger box across the road at `z` carrying `component`.
    static nlohmann::json Area(const std::string& name, float z, nlohmann::json component) {
        return {{"name", name},
                {"position", {0, 1, z}},
                {"components",
                 {std::move(component),
                  {{"type", "BoxCollider"}, {"IsTrigger", true}, {"Size", {6, 2, 1}}}}}};
    }
    // Stage `number` with `children` (its zombies, its pass area).
    static nlohmann::json Stage(int number, nlohmann::json children = nlohmann::json::array()) {
        return {{"name", "Stage" + std::to_string(number)},
                {"components", {{{"type", "CarStage"}, {"StageNo", number}}}},
                {"children", std::move(children)}};
    }
    // A zombie standing off the road unless placed elsewhere.
    static nlohmann::json StageZombie(const std::string& name, Engine::Vec3 at = {15, 0, -14}) {
        return Place(WorldTest::ZombiePrefab, name, at);
    }
    static nlohmann::json PassArea(float z) {
        return Area("Pass", z, {{"type", "CarStagePassArea"}});
    }

    Brisklet::CarLevel& Car() { return *CurrentLevel()->GetObject().GetComponent<Brisklet::CarLevel>(); }
    Brisklet::PlayerController& Player() { return *Game().Player; }
    // An element of the car panel by its path under it.
    Engine::Object& Hud(const std::string& path) {
        Engine::Object* found = Brisklet::GuiManager::Instance()->CarPlayPanel->Find(path);
        if (!found) throw std::invalid_argument("no element " + path);
        return *found;
    }
    // Steps until `done` holds or `seconds` of game time pass; whether it held.
    template <class Done>
    bool StepUntil(Done done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

}  // namespace ModesTest
