#include "tools/levelgen/LevelTemplate.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/common/LevelNaming.h"
#include "tools/levelgen/JsonText.h"

namespace Brisklet::LevelGen {

namespace {

using Json = nlohmann::ordered_json;

Json Node(const Placement& placement) {
    Json node = {{"template", placement.Template}, {"name", placement.Name}};
    if (placement.Position != Engine::Vec3(0)) node["position"] = JsonVector(placement.Position);
    if (placement.Yaw != 0) node["rotation"] = JsonVector({0, placement.Yaw, 0});
    return node;
}

// `overrides`, when not null, are given to every placed copy.
Json Group(const char* name, const std::vector<Placement>& placements,
           const Json& overrides = nullptr) {
    Json children = Json::array();
    for (const Placement& placement : placements) {
        Json node = Node(placement);
        if (!overrides.is_null()) node["overrides"] = overrides;
        children.push_back(std::move(node));
    }
    return {{"name", name}, {"children", std::move(children)}};
}

// Points the hostage copy's escape behaviour at the level's escape point.
Json EscapeOverrides() {
    return {
        {"",
         {{"components", {{"EscapeOnZombieCloseBehaviour", {{"EscapePoint", EscapePointName}}}}}}}};
}

Json LevelComponent(const LevelPlan& plan) {
    Json level = {{"type", "Level"}};
    if (!plan.GunOverrides.empty()) {
        Json guns = Json::array();
        for (const GunFov& gun : plan.GunOverrides)
            guns.push_back({{"GunType", gun.GunType},
                            {"IsOverrideFOV", true},
                            {"CrosshairCameraFOV", JsonNumber(gun.CrosshairCameraFOV)},
                            {"DefaultCameraFOV", JsonNumber(gun.DefaultCameraFOV)}});
        level["GunAttributes"] = std::move(guns);
    }
    level["ArmRotation"] = plan.ArmRotation == ArmRotation::Plain ? "Plain" : "TopDown";
    level["ZombieDestinationPoint"] = ZombieDestinationName;
    if (plan.LightRotation) {
        level["IsOverrideLightSettings"] = true;
        level["LightRotation"] = JsonVector(*plan.LightRotation);
    }
    return level;
}

}  // namespace

Json LevelTemplate(const LevelPlan& plan) {
    Json children = Json::array();
    for (const Placement& block : plan.Blocks) children.push_back(Node(block));
    children.push_back(
        {{"name", ZombieDestinationName}, {"position", JsonVector(plan.ZombieDestination)}});
    if (plan.EscapePoint)
        children.push_back(
            {{"name", EscapePointName}, {"position", JsonVector(*plan.EscapePoint)}});
    if (!plan.Obstacles.empty()) children.push_back(Group("Obstacles", plan.Obstacles));
    children.push_back(
        Group("Hostages", plan.Hostages, plan.EscapePoint ? EscapeOverrides() : Json(nullptr)));
    children.push_back(Group("Zombies", plan.Zombies));
    if (!plan.Props.empty()) children.push_back(Group("Props", plan.Props));
    return {{"name", Tools::LevelFileStem(plan.Number)},
            {"components", Json::array({LevelComponent(plan)})},
            {"children", std::move(children)}};
}

}  // namespace Brisklet::LevelGen
