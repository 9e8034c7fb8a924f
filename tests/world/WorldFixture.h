/*
 * Builds a small level as JSON in the test's content folder, starts the game on it and gives tests
 * short ways to reach the characters by name. StartLevel writes the files, starts the app and
 * steps it into the level; the lookups search the current level, so they work once it has
 * returned. Box, Place and RootFields make the JSON nodes that StartLevel takes as children. Extra
 * components for the level's root must be in levelExtras before StartLevel is called, because it
 * copies them into the file.
 */
#pragma once
// A level of the game's own characters on open ground, played in-process.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"
#include "tests/gameflow/GameFixture.h"

namespace WorldTest {

class WorldFixture : public GameTest::GameFixture {
protected:
    // A 40 m square of ground at y = 0 with `children` (placed characters and
    // points) on it, played from its first frame.
    void StartLevel(const std::vector<nlohmann::json>& children, bool navigation = true) {
        WriteLevelSet("Levels", 1);
        CopyCharacters();
        // The box is 1 m thick and centred at y = -0.5, so its top is at y = 0. It reaches from
        // -20 to 20 along x and z.
        nlohmann::json nodes = nlohmann::json::array({Box("Ground", {0, -0.5, 0}, {40, 1, 40})});
        for (const auto& child : children) nodes.push_back(child);
        nlohmann::json components = {{{"type", "Level"}, {"IsNavigationEnabled", navigation}}};
        for (const auto& extra : levelExtras) components.push_back(extra);
        const nlohmann::json level = {
            {"name", "Level001"}, {"components", components}, {"children", nodes}};
        Write("Levels/Level001.json", level.dump());
        // The content has to be on disk by now. The level is then entered through the game's own
        // flow: two frames, ProgressGame, and one more frame, after which tests can use
        // CurrentLevel.
        Start();
        Step(2);
        Game().ProgressGame();
        Step();
    }

    // A ground box (layer Ground) of full size `size` centred at `centre`.
    static nlohmann::json Box(const std::string& name, Engine::Vec3 centre, Engine::Vec3 size) {
        // The collider gets no size of its own; the full size of the box goes into the scale.
        return {{"name", name},
                {"layer", 8},
                {"position", {centre.x, centre.y, centre.z}},
                {"scale", {size.x, size.y, size.z}},
                {"components", {{{"type", "BoxCollider"}}}}};
    }
    static nlohmann::json Place(const std::string& prefab, const std::string& name, Engine::Vec3 at,
                                nlohmann::json overrides = nlohmann::json::object()) {
        nlohmann::json node = {
            {"template", prefab}, {"name", name}, {"position", {at.x, at.y, at.z}}};
        // A node without overrides gets no such key at all.
        if (!overrides.empty()) node["overrides"] = std::move(overrides);
        return node;
    }
    // Field values for components of the copy's root, {"Zombie": {"MaxHealth": 300}}.
    static nlohmann::json RootFields(nlohmann::json components) {
        // Overrides are keyed by the path of an object inside the prefab, and the empty path is
        // its root. A child is reached with its name as the key, for example ArmLeft.
        return {{"", {{"components", std::move(components)}}}};
    }

    Zombie& ZombieNamed(const std::string& name) { return Named<Zombie>(name); }
    Hostage& HostageNamed(const std::string& name) { return Named<Hostage>(name); }
    ZombieLimb& Limb(const std::string& zombie, const std::string& limb) {
        Engine::Object* found = ZombieNamed(zombie).GetObject().Find(limb);
        EXPECT_NE(found, nullptr) << limb;
        return *found->GetComponent<ZombieLimb>();
    }
    // A bullet's worth of damage through a limb, from the front.
    void Shoot(const std::string& zombie, const std::string& limb, int32_t damage) {
        // The damage goes straight to the limb, with no bullet flown and no ray cast. It arrives
        // whatever stands in the way and even when the limb's colliders are off.
        ZombieLimb& part = Limb(zombie, limb);
        part.BulletDamage(damage, part.GetObject().GetComponent<Engine::Rigidbody>(), {0, 0, 15},
                          part.GetTransform().Position(), {0, 0, 1});
    }

    // More components of the level's root, e.g. {"type": "CarLevel"}.
    nlohmann::json levelExtras = nlohmann::json::array();

private:
    template <class T>
    T& Named(const std::string& name) {
        Engine::Object* found = CurrentLevel()->GetObject().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found->GetComponent<T>();
    }

    void CopyCharacters() const {
        const std::filesystem::path committed =
            std::filesystem::path(BRISKLET_SOURCE_DIR) / "content";
        for (const char* part :
             {"Prefabs/Zombies", "Prefabs/Effects", "Prefabs/Props", "Prefabs/Bullets",
              "Prefabs/Buildings", "Prefabs/Trucks", "Prefabs/Blocks", "Animations", "Ui"}) {
            // The folder is made first because copying a directory doesn't create missing parents.
            // Without overwrite_existing the copy would throw on a file that is already there.
            std::filesystem::create_directories(ContentDir() / part);
            std::filesystem::copy(committed / part, ContentDir() / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        // These are single files; the loop above has already made the Prefabs folder that the
        // hostage goes into.
        for (const char* file : {"Prefabs/Hostage.json", "Materials.json"})
            std::filesystem::copy(committed / file, ContentDir() / file,
                                  std::filesystem::copy_options::overwrite_existing);
    }
};

}  // namespace WorldTest
