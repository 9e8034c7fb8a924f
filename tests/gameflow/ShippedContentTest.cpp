// The repository's own content with every component of the game registered.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameComponents.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/levels/Level.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"
#include "tests/support/ScratchFolder.h"

namespace {

class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineComponents(registry);
        Brisklet::RegisterGameComponents(registry);
        Brisklet::Config::Reset();
        Brisklet::Registry::Open(data / "save.db");
    }
    void TearDown() override { Brisklet::Registry::Close(); }

    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame) app.Step(1.0f / 60);
    }
    // The game scene over the shipped content, its first frames played.
    Brisklet::GameManager* StartGame() {
        Engine::InstallContent(app, content, registry);
        app.LoadSceneNow("Game");
        Steps(3);
        return Brisklet::GameManager::Instance();
    }

    const std::filesystem::path content = std::filesystem::path(BRISKLET_SOURCE_DIR) / "content";
    TestSupport::ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    Engine::ComponentRegistry registry;
    Engine::App app{{1, data}};
};

TEST_F(ShippedContentTest, TheIntroLeadsToTheGameWhichLoadsTheFirstLevelBehindTheMainMenu) {
    Engine::Resources& resources = Engine::InstallContent(app, content, registry);
    for (const auto& entry :
         std::filesystem::directory_iterator(resources.ContentDir() / "Scenes")) {
        const std::string name = "Scenes/" + entry.path().stem().string();
        EXPECT_NO_THROW(resources.RequireTemplate(name)) << name;
    }
    app.LoadSceneNow("Intro");
    Steps(5);
    ASSERT_EQ(app.SceneName(), "Game");
    Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GameState(), Brisklet::GameState::MainMenu);
    EXPECT_GE(game->LevelInfo.LevelCount, 60);
    ASSERT_TRUE(game->CurrentLevel);
    EXPECT_EQ(game->ActiveLevels().front(), "Levels/Level001");
}

// A crowd's dead leave a pile of loose limbs and armour: they must lie on the
// level yet never cost a pair with a character or with one another.
TEST_F(ShippedContentTest, LooseLimbsAndArmourMeetTheLevelButNoCharacterNorOneAnother) {
    Brisklet::GameManager* game = StartGame();
    ASSERT_NE(game, nullptr);
    game->GoToPath("Levels/Stress/Crowd");
    Steps(2);
    ASSERT_TRUE(game->CurrentLevel);

    std::set<ZombieType> killed;
    for (const auto& zombie : game->CurrentLevel->Zombies) {
        if (!zombie || !killed.insert(zombie->ZombieType).second) continue;
        auto* torso = zombie->GetObject().Find("Torso")->GetComponent<ZombieLimb>();
        // A limb passes on at most its own health a shot.
        for (int shot = 0; shot < 100 && zombie->IsAlive(); ++shot)
            torso->BulletDamage(100000, torso->GetObject().GetComponent<Engine::Rigidbody>(),
                                {0, 0, 15}, torso->GetTransform().Position(), {0, 0, 1});
        ASSERT_FALSE(zombie->IsAlive());
    }
    ASSERT_EQ(killed.size(), 5u);
    Steps(1);

    using Brisklet::Layer;
    const Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(app);
    const auto meets = [&](int layer, Layer other) {
        return physics.LayersCollide(layer, static_cast<int>(other));
    };
    int loose = 0;
    for (const auto* body :
         game->CurrentLevel->GetObject().GetComponentsInChildren<Engine::Rigidbody>()) {
        const Engine::Object& object = body->GetObject();
        if (object.Parent() != &game->CurrentLevel->GetObject() || object.GetComponent<Zombie>())
            continue;
        ++loose;
        const int layer = object.Layer();
        EXPECT_TRUE(meets(layer, Layer::Ground) && meets(layer, Layer::Obstacle)) << object.Path();
        for (Layer character : {Layer::Zombie, Layer::Hostage, Layer::NonNavMesh})
            EXPECT_FALSE(meets(layer, character)) << object.Path();
        EXPECT_FALSE(physics.LayersCollide(layer, layer)) << object.Path();
        EXPECT_FALSE(physics.LayersCollide(layer, 1)) << object.Path() << " meets the feet";
    }
    // Five limbs of each kind, a cap, a helmet and pads.
    EXPECT_EQ(loose, 5 * 5 + 3);
}

// The committed bakes are what the game's own level loads make: every shipped
// level starts on its baked navigation mesh instead of building one.
TEST_F(ShippedContentTest, EveryShippedLevelStartsOnItsBakedNavigationMesh) {
    Brisklet::GameManager* game = StartGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->NavigationSurface);
    ASSERT_GE(game->LevelInfo.LevelCount, 60);

    for (int32_t number = 1; number <= game->LevelInfo.LevelCount; ++number) {
        game->GoTo(number, number - 1, false);
        Steps(2);
        ASSERT_TRUE(game->CurrentLevel) << "level " << number;
        // Nobody walks on a level without navigation (the bunker's riders ride).
        if (!game->CurrentLevel->IsNavigationEnabled) continue;
        EXPECT_TRUE(game->NavigationSurface->MeshFromBake())
            << "level " << number << " built its navigation mesh; rerun brisklet_catalogue";
    }
}

// Zombies and hostages stand on the mesh but are no part of it: where they are
// does not change what the surface builds from, so neither does it stale a bake.
TEST_F(ShippedContentTest, TheNavigationSurfaceLeavesTheCharactersOut) {
    Brisklet::GameManager* game = StartGame();
    game->GoTo(60, 59, false);
    Steps(2);
    ASSERT_TRUE(game->CurrentLevel);
    const Brisklet::Level& level = *game->CurrentLevel;
    ASSERT_FALSE(level.Zombies.empty());
    ASSERT_FALSE(level.Hostages.empty());
    const Engine::NavSurface& surface = *game->NavigationSurface;

    // Loose props (barrels, pushable props) may have settled on the ground since
    // the build; only the characters move between these two keys.
    const Engine::NavMeshBuilder builder(surface.Settings());
    const uint64_t before = builder.Key(surface.CollectGeometry());
    for (const auto& zombie : level.Zombies)
        zombie->GetTransform().SetPosition(zombie->GetTransform().Position() +
                                           Engine::Vec3(1, 0, 1));
    for (const auto& hostage : level.Hostages)
        hostage->GetTransform().SetPosition(hostage->GetTransform().Position() +
                                            Engine::Vec3(-1, 0, 1));

    EXPECT_EQ(builder.Key(surface.CollectGeometry()), before);
    EXPECT_TRUE(surface.MeshFromBake());
}

// Every material the scenes, effects and levels name is in the shipped table.
TEST_F(ShippedContentTest, MaterialsCoverEveryRendererOfTheGameAndItsLevels) {
    Engine::Resources& resources = Engine::InstallContent(app, content, registry);
    app.LoadSceneNow("Game");
    // The level sets and the stress levels beside them.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "Levels")) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path resource =
            std::filesystem::relative(entry.path(), content).replace_extension();
        Engine::Instantiate(app.GetScene(), *resources.RequireTemplate(resource.generic_string()));
    }

    std::set<std::string> names;
    for (const Engine::Object* root : app.GetScene().Roots())
        for (const Engine::MeshRenderer* renderer :
             root->GetComponentsInChildren<Engine::MeshRenderer>(true))
            names.insert(renderer->Material);
    ASSERT_GE(names.size(), 10u);
    const Engine::Materials& materials = Engine::Materials::Of(app);
    for (const std::string& name : names) EXPECT_TRUE(materials.Contains(name)) << name;
}

}  // namespace
