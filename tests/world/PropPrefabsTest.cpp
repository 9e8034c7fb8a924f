// The shipped prop prefabs: each loads, stands on its origin with the receiver
// and the layer the bullets and blasts look for, and draws with known materials.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameComponents.h"
#include "game/core/GameTypes.h"
#include "game/world/props/BridgeRoadBulletCollision.h"
#include "game/world/props/DestructibleObject.h"
#include "game/world/props/Explosive.h"
#include "game/world/props/MoneyBubble.h"
#include "game/world/props/OfficePropBulletCollision.h"
#include "game/world/props/OilStain.h"
#include "game/world/props/RoadBarricade.h"

namespace {

using Brisklet::Layer;

// One prefab and what a bullet must find on it. HasReceiver is given the object that carries the
// struck collider, not the prefab's root.
struct PropCase {
    const char* Path;
    // The layer of the collider a bullet meets, and whether the receiver is found from it.
    Layer HitLayer;
    std::function<bool(const Engine::Object& hitObject)> HasReceiver;
};

// For props whose receiver may sit above the collider that was struck, as with the separate blocks
// of a barricade.
template <class T>
bool InParents(const Engine::Object& object) {
    return object.GetComponentInParent<T>(true) != nullptr;
}

// Each case gets its own registry and app, so nothing instantiated for one prefab is left for the
// next.
class PropPrefabs : public ::testing::TestWithParam<PropCase> {
protected:
    // The component types must be registered before the test loads a prefab, since templates name
    // their components by type.
    void SetUp() override {
        Engine::RegisterEngineComponents(registry);
        Brisklet::RegisterGameComponents(registry);
    }
    // Declared before app, and so destroyed after it: the content installed in the app was given
    // this registry.
    Engine::ComponentRegistry registry;
    Engine::App app;
};

// Instantiates the prefab alone, without a level, then walks its colliders and its renderers.
TEST_P(PropPrefabs, LoadWithTheirReceiverOnTheLayerBulletsLookFor) {
    const PropCase& prop = GetParam();
    Engine::Resources& resources = Engine::InstallContent(
        app, std::filesystem::path(BRISKLET_SOURCE_DIR) / "content", registry);
    Engine::Object& root =
        Engine::Instantiate(app.GetScene(), *resources.RequireTemplate(prop.Path));

    // Counts the colliders that were really checked. Without the count, a prefab with none on the
    // expected layer would pass, because the loop would test nothing.
    int hitColliders = 0;
    for (const Engine::Collider* collider : root.GetComponentsInChildren<Engine::Collider>()) {
        // Triggers and colliders on other layers are left out, so they need neither a receiver nor
        // a place above the ground.
        if (collider->IsTrigger()) continue;
        const Engine::Object& object = collider->GetObject();
        if (object.Layer() != static_cast<int>(prop.HitLayer)) continue;
        ++hitColliders;
        EXPECT_TRUE(prop.HasReceiver(object)) << object.Path();
        // Standing on the ground at its origin, not sunk into it.
        EXPECT_GE(collider->WorldBounds().Min.y, -0.001f) << object.Path();
    }
    EXPECT_GT(hitColliders, 0);

    const Engine::Materials& materials = Engine::Materials::Of(app);
    // Counted for the same reason as the colliders: a prefab that draws nothing must fail.
    int renderers = 0;
    for (const Engine::MeshRenderer* renderer :
         root.GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        ++renderers;
        // Material names are plain strings in the prefab, so a misspelt one shows up here as
        // unknown to the app's materials.
        EXPECT_TRUE(materials.Contains(renderer->Material)) << renderer->Material;
    }
    EXPECT_GT(renderers, 0);
}

// The barrel and the oil stain must carry their receiver on the very object that is hit; the other
// props may have it further up.
INSTANTIATE_TEST_SUITE_P(
    Shipped, PropPrefabs,
    ::testing::Values(
        PropCase{"Prefabs/Props/Barrel", Layer::Explosive,
                 [](const Engine::Object& o) { return o.GetComponent<Explosive>() != nullptr; }},
        PropCase{"Prefabs/Props/Crate", Layer::Destructible, InParents<DestructibleObject>},
        PropCase{"Prefabs/Props/OilStain", Layer::OilStain,
                 [](const Engine::Object& o) { return o.GetComponent<OilStain>() != nullptr; }},
        PropCase{"Prefabs/Props/Barricade", Layer::RoadBarricade, InParents<RoadBarricadeBlock>},
        // A plank is walked on, so it lies on the ground layer; bullets reach its action there.
        PropCase{"Prefabs/Props/Plank", Layer::Ground, InParents<BridgeRoadBulletCollision>},
        PropCase{"Prefabs/Props/MoneyBubble", Layer::MoneyBubble, InParents<MoneyBubble>},
        PropCase{"Prefabs/Props/PushableProp", Layer::BulletAction,
                 InParents<OfficePropBulletCollision>}),
    [](const auto& entry) {
        const std::string path = entry.param.Path;
        // Keeps what follows the last slash, so "Prefabs/Props/Barrel" becomes "Barrel";
        // GoogleTest does not accept slashes in these names.
        return path.substr(path.rfind('/') + 1);
    });

}  // namespace
