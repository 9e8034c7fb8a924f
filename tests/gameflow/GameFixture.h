/*
 * Runs the real game on a scratch folder so that game flow tests need no shipped content. A test
 * fills in the public-style members and writes level templates, then calls Start, which generates
 * the catalogue and the scene, builds the app, opens the save and loads the scene. After that the
 * test advances time with Step and acts through Game and CurrentLevel. The app, the save registry,
 * the configuration and the current remote configuration are shared or global state, so SetUp and
 * TearDown put them into a known condition around each test.
 */
#pragma once
// A game scene over a small content folder of its own: a catalogue, tiny level
// templates, a player with three guns, a remote configuration the test sets.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/services/LocalAds.h"
#include "engine/services/RemoteConfig.h"
#include "game/GameComponents.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/services/RateusManager.h"
#include "game/player/PlayerController.h"
#include "tests/support/ScratchFolder.h"

namespace GameTest {

// Remote values the test sets, delivered at once or on Deliver().
class FakeRemoteConfig final : public Engine::RemoteConfig {
public:
    nlohmann::json Values_ = nlohmann::json::object();
    // Stays false until Deliver, so a test that delivers nothing plays as if no configuration had
    // arrived.
    bool Delivered = false;

    bool IsCoreRunning() const override { return Delivered; }
    bool HasConfig() const override { return Delivered; }
    // The values and the flag are set before the event is raised, so a listener that reads the
    // configuration at once sees the new state. May be called before Start or while the game runs.
    void Deliver(nlohmann::json values) {
        Values_ = std::move(values);
        Delivered = true;
        Loaded.Raise();
    }

protected:
    const nlohmann::json& Values() const override { return Values_; }
};

// What one level template holds.
struct LevelContent {
    // The defaults agree with the generated catalogue, which lists one basic zombie and one
    // hostage for each level.
    int Zombies = 1;
    int Hostages = 1;
    // Extra members of the root's Level component, e.g. {"ArmRotation": "Plain"}.
    nlohmann::json LevelFields = nlohmann::json::object();
    // Extra components of the root, e.g. [{"type": "CarLevel"}].
    nlohmann::json RootComponents = nlohmann::json::array();
    // Children of every zombie, e.g. a head with its ZombieLimb.
    nlohmann::json ZombieChildren = nlohmann::json::array();
};

// Members set by a test, such as sceneExtras, shopInventory or adSettings, are read in Start, so
// they have to be filled in before it is called.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    void SetUp() override {
        Engine::RegisterEngineComponents(m_Registry);
        Brisklet::RegisterGameComponents(m_Registry);
        // These two keep state outside the app, so it would carry over from one test to the next
        // without a reset.
        Brisklet::Config::Reset();
        Brisklet::RateusManager::Reset();
        Engine::RemoteConfig::SetCurrent(&remote);
    }
    void TearDown() override {
        // The app goes first, while the save and the remote configuration it may use are still
        // there. The remote pointer is cleared last because the object it points to is a member of
        // this fixture.
        app.reset();
        Brisklet::Registry::Close();
        Brisklet::Config::Reset();
        Brisklet::RateusManager::Reset();
        Engine::RemoteConfig::SetCurrent(nullptr);
    }

    std::filesystem::path ContentDir() const { return m_Folder.Path() / "content"; }
    void Write(const std::string& path, const std::string& text) const {
        m_Folder.Write("content/" + path, text);
    }

    // Templates set/Level001 ... set/LevelNNN, each named after its number.
    void WriteLevelSet(const std::string& set, int count, const LevelContent& content = {}) {
        for (int n = 1; n <= count; ++n) WriteLevel(set, n, content);
        // Remembered for WriteCatalogue. Writing a set again replaces its count.
        m_SetCounts[set] = count;
    }
    void WriteLevel(const std::string& set, int number, const LevelContent& content) const {
        nlohmann::json level = {{"type", "Level"}, {"IsNavigationEnabled", false}};
        // The test's fields win over the defaults: {"IsNavigationEnabled": true} would switch
        // navigation back on.
        level.update(content.LevelFields);
        nlohmann::json components = nlohmann::json::array({level});
        // The extra components come after Level, which stays the first component of the root.
        for (const auto& extra : content.RootComponents) components.push_back(extra);
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < content.Zombies; ++i)
            children.push_back({{"name", fmt::format("Zombie{}", i)},
                                {"components", {{{"type", "Zombie"}}}},
                                {"children", content.ZombieChildren}});
        for (int i = 0; i < content.Hostages; ++i)
            children.push_back(
                {{"name", fmt::format("Hostage{}", i)}, {"components", {{{"type", "Hostage"}}}}});
        // Padded to three digits, so 7 becomes Level007.
        const std::string name = fmt::format("Level{:03}", number);
        // The root's name includes the set, as in Levels-Level007, so CurrentLevelName tells which
        // set a level came from.
        const nlohmann::json root = {
            {"name", set + "-" + name}, {"components", components}, {"children", children}};
        Write(set + "/" + name + ".json", root.dump(2));
    }

    // The order matters: the content files are written first, then the app is built and given its
    // content, and the scene is loaded last, when the save registry is open and the ads are
    // installed.
    void Start(uint64_t seed = 1) {
        WriteCatalogue();
        nlohmann::json scene = nlohmann::json::parse(sceneText.empty() ? SceneText() : sceneText);
        for (const auto& extra : sceneExtras) scene["objects"].push_back(extra);
        // A json member is null until a test assigns it, so tests without a shop get neither the
        // file nor the reference to it.
        if (!shopInventory.is_null()) {
            Write("Shop/Inventory.json", shopInventory.dump(2));
            // Patches the first component of the first object, which is the GameManager in
            // SceneText. A replacement scene must keep it there when an inventory is set.
            scene["objects"][0]["components"][0]["ShopInventory"] = "Shop/Inventory";
        }
        Write("Scenes/Game.json", scene.dump(2));
        app = std::make_unique<Engine::App>(Engine::AppOptions{seed, m_Folder.Path() / "data"});
        Engine::InstallContent(*app, m_Folder.Path() / "content", m_Registry);
        Brisklet::Registry::Open(m_Folder.Path() / "data" / "save.db", &app->GetTrace());
        if (adSettings) {
            // Works on a copy, so adSettings stays as the test set it and StartAgain can use it
            // again.
            Engine::AdSettings settings = *adSettings;
            settings.Account = {std::string(86, 'k'), {"0123456789abcdef"}, {"1123456789abcdef"},
                                {"2123456789abcdef"}};
            ads = &app->Install(std::make_unique<Engine::LocalAds>(*app, settings));
        }
        app->LoadSceneNow("Game");
    }
    // Ends this run without saving, as when the process is killed, and starts again.
    void StartAgain() {
        // Destroys the old app before Start builds the next one; an assignment alone would create
        // the new app while the old one still exists. The scratch folder is kept, so the new run
        // finds the save file of the previous one. The seed is the default again.
        app.reset();
        Brisklet::Config::Reset();
        Start();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app->Step(FrameTime);
    }
    // Rounds to the nearest frame. FrameTime as a float is slightly more than 1/60, so 1.1 seconds
    // divide to just under 66 and plain truncation would run only 65 frames.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / FrameTime + 0.5)); }

    // Needs a loaded scene with a GameManager, so it may be used only after Start.
    Brisklet::GameManager& Game() { return *Brisklet::GameManager::Instance(); }
    // Null while no level is loaded. CurrentLevelName allows for that, but KillZombies and
    // KillHostages do not check it.
    Brisklet::Level* CurrentLevel() { return Game().CurrentLevel.Get(); }
    std::string CurrentLevelName() {
        return CurrentLevel() ? CurrentLevel()->GetObject().Name() : "none";
    }
    // Kills in level order and counts only living zombies, so KillZombies(1) called twice kills
    // two different ones. Without an argument it kills them all.
    void KillZombies(std::size_t count = SIZE_MAX) {
        for (const auto& zombie : CurrentLevel()->Zombies)
            if (count > 0 && zombie && zombie->IsAlive()) {
                zombie->SetCurrentHealth(0);
                --count;
            }
    }
    void KillHostages() {
        for (const auto& hostage : CurrentLevel()->Hostages)
            if (hostage) hostage->SetCurrentHealth(0);
    }

    FakeRemoteConfig remote;
    // When set, Start installs the test-mode ads with these settings and a good account.
    std::optional<Engine::AdSettings> adSettings;
    // Owned by the app and valid only as long as it lives; stays null when adSettings is empty.
    Engine::LocalAds* ads = nullptr;
    std::unique_ptr<Engine::App> app;
    // More roots of the game scene, e.g. {"template": "Ui/Canvas"}.
    nlohmann::json sceneExtras = nlohmann::json::array();
    // Replaces the catalogue made from the written sets.
    std::string catalogueText;
    // When set, the shop catalogue the game manager reads.
    nlohmann::json shopInventory;
    // Replaces the scene with its player of three guns.
    std::string sceneText;

    // The game scene the tests play in unless `sceneText` replaces it.
    static std::string SceneText() {
        // References between objects are paths from a root, such as Player/Arm/Sniper, so renaming
        // an object means changing each path that passes through it. GameManager has to remain the
        // first object because Start adds the shop inventory to it by index.
        return R"({"objects": [
            {"name": "GameManager", "components": [{"type": "GameManager", "Player": "Player",
                "Light": "Sun", "NavigationSurface": "World"}]},
            {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light"}]},
            {"name": "World", "components": [{"type": "NavSurface", "BuildOnStart": false, "LayerMask": -137217}]},
            {"name": "Player", "components": [{"type": "PlayerController", "Arm": "Player/Arm",
                "Guns": ["Player/Arm/Sniper", "Player/Arm/Minigun", "Player/Arm/M4"]}],
             "children": [{"name": "Arm", "children": [
                {"name": "Sniper", "components": [{"type": "Gun", "GunType": "Sniper", "UnlockLevel": 1, "GunMesh": "Player/Arm/Sniper/Mesh"}],
                 "children": [{"name": "Mesh", "active": false}]},
                {"name": "Minigun", "components": [{"type": "Gun", "GunType": "Minigun", "UnlockLevel": 3, "GunMesh": "Player/Arm/Minigun/Mesh"}],
                 "children": [{"name": "Mesh", "active": false}]},
                {"name": "M4", "components": [{"type": "Gun", "GunType": "M4", "UnlockLevel": -1}]}
             ]}]}
        ]})";
    }

private:
    void WriteCatalogue() const {
        // A test's own catalogue is written unchanged, and the recorded set counts are then
        // ignored.
        if (!catalogueText.empty()) return Write("LevelInfo.json", catalogueText);
        nlohmann::json sets = nlohmann::json::array();
        for (const auto& [name, count] : m_SetCounts)
            sets.push_back({{"Name", name}, {"Count", count}});
        // Only the set named Levels decides LevelCount and the number of metas. Other sets, such
        // as bonus levels, appear just in LevelSets.
        const int levelCount = m_SetCounts.contains("Levels") ? m_SetCounts.at("Levels") : 0;
        nlohmann::json metas = nlohmann::json::array();
        // One entry for each level, with fixed counts; they do not follow a LevelContent that asks
        // for other numbers.
        for (int i = 0; i < levelCount; ++i)
            metas.push_back({{"HostageCount", 1},
                             {"ZombieBasicCount", 1},
                             {"ZombieAmericanFootballCount", 0},
                             {"ZombieBaseballCount", 0},
                             {"ZombieBossCount", 0},
                             {"ZombieBomberCount", 0}});
        const nlohmann::json catalogue = {{"LevelCount", levelCount},
                                          {"LastUpdated", 0},
                                          {"LevelSets", sets},
                                          {"LevelMetas", metas}};
        Write("LevelInfo.json", catalogue.dump());
    }

    // Declared after app, these members would be destroyed before it. The reset in TearDown makes
    // sure that the app is gone by then.
    TestSupport::ScratchFolder m_Folder;
    Engine::ComponentRegistry m_Registry;
    // The map is ordered by name, so LevelSets is written alphabetically whatever the order of the
    // WriteLevelSet calls.
    std::map<std::string, int> m_SetCounts;
};

}  // namespace GameTest
