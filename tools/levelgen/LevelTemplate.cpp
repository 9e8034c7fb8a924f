/*
 * Turns a finished LevelPlan into one JSON tree: a root with its components and, as children, the
 * plan's placements. Each placement passes through Node, and the lists that form a group go
 * through Group, which can add overrides per copy. Nothing is kept between calls and the plan is
 * only read. Objects refer to each other by name, so a node and the component that names it must
 * share the same constant. The ordered JSON type keeps keys as inserted, so the order of the
 * statements here is the order in the output.
 */
#include "tools/levelgen/LevelTemplate.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/common/LevelNaming.h"
#include "tools/levelgen/JsonText.h"

namespace Brisklet::LevelGen {

namespace {

using Json = nlohmann::ordered_json;

// A position or yaw of exactly zero is left out, so a node without the key stands for zero.
Json Node(const Placement& placement) {
    Json node = {{"template", placement.Template}, {"name", placement.Name}};
    if (placement.Position != Engine::Vec3(0)) node["position"] = JsonVector(placement.Position);
    if (placement.Yaw != 0) node["rotation"] = JsonVector({0, placement.Yaw, 0});
    return node;
}

// `overridesOf`, when given, gives the overrides of the copy at each index (none when null).
Json Group(const char* name, const std::vector<Placement>& placements,
           const std::function<Json(std::size_t)>& overridesOf = {}) {
    Json children = Json::array();
    for (std::size_t i = 0; i < placements.size(); ++i) {
        Json node = Node(placements[i]);
        // Only a null result drops the key; an empty object would still be written as "overrides".
        if (overridesOf)
            if (Json overrides = overridesOf(i); !overrides.is_null())
                node["overrides"] = std::move(overrides);
        children.push_back(std::move(node));
    }
    return {{"name", name}, {"children", std::move(children)}};
}

// The hostages take the looks in turn (their visual variants), starting from
// one the level number picks so that every look shows in a few levels, and
// run for the level's escape point when it has one.
Json HostageOverrides(std::size_t index, int levelNumber, bool escape) {
    Json components = Json::object();
    // In level 7 the first three hostages get (0 + 7) % 4 = 3, then 0, then 1. Look 0 is written
    // as no override at all, so the second hostage has no "Hostage" entry.
    if (const auto variant =
            static_cast<int>((index + static_cast<std::size_t>(levelNumber)) % HostageLooks);
        variant != 0)
        components["Hostage"] = {{"VisualVariant", variant}};
    if (escape) components["EscapeOnZombieCloseBehaviour"] = {{"EscapePoint", EscapePointName}};
    if (components.empty()) return nullptr;
    return {{"", {{"components", std::move(components)}}}};
}

Json Colour(Engine::Vec3 rgb) {
    return Json::array({JsonNumber(rgb.r), JsonNumber(rgb.g), JsonNumber(rgb.b), 1});
}

Json SkyComponent(const SkyLook& sky) {
    return {{"type", "Sky"},
            {"Zenith", Colour(sky.Zenith)},
            {"Horizon", Colour(sky.Horizon)},
            {"FogColour", Colour(sky.Fog)},
            {"FogStart", JsonNumber(sky.FogStart)},
            {"FogEnd", JsonNumber(sky.FogEnd)}};
}

Json LevelComponent(const LevelPlan& plan) {
    Json level = {{"type", "Level"}};
    // Without gun overrides the "GunAttributes" key is absent, not an empty list.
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
    // The flag and the rotation are written together or not at all.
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
    // The same optional decides whether the hostages get their escape override below, so none of
    // them names a point that the level lacks.
    if (plan.EscapePoint)
        children.push_back(
            {{"name", EscapePointName}, {"position", JsonVector(*plan.EscapePoint)}});
    if (!plan.Obstacles.empty()) children.push_back(Group("Obstacles", plan.Obstacles));
    // Hostages and zombies keep their group even when empty, unlike obstacles and props.
    children.push_back(Group("Hostages", plan.Hostages, [&](std::size_t i) {
        return HostageOverrides(i, plan.Number, plan.EscapePoint.has_value());
    }));
    children.push_back(Group("Zombies", plan.Zombies));
    if (!plan.Props.empty()) children.push_back(Group("Props", plan.Props));
    // The explicit array call keeps a lone component inside a list, where plain braces round a
    // single value can be taken as a copy of it.
    Json components = Json::array({LevelComponent(plan)});
    if (plan.Sky) components.push_back(SkyComponent(*plan.Sky));
    return {{"name", Tools::LevelFileStem(plan.Number)},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

}  // namespace Brisklet::LevelGen
