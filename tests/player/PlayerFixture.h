/*
 * Turns one table of guns into the JSON of a whole scene, starts the game on it and gives tests
 * the means to press, step and look things up. GunJson makes a gun object of each row, SceneJson
 * hangs those under the player beside their overlays and the HUD, and SetUp stores the text in
 * sceneText. A derived SetUp may still parse, edit and store that text; StartPlaying then writes
 * the levels and starts the app, so edits must come before it. The input and lookup helpers work
 * on the running app, so they come after it.
 */
#pragma once
// The game with a player carrying all six guns, a camera manager and the gun
// HUD, over a small content folder: scripted pointer input drives it exactly
// as a finger would.
//
// Guns (type: unlock level, firing, cooldown in s, magazine, reload):
//   Sniper 1 semi 0.5 / 3 / instant      Minigun 1 auto 0.1 / 4 / 0.5 s timeline
//   RocketLauncher 1 semi 30 / 2 / inst. M4 2 auto 0.1 / 30 / instant
//   AirStrike 1 semi 0.5 / none, closes right after its shot
//   Shotgun 3 semi 0.5 / 6 / 0.5 s timeline

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "game/player/CameraManager.h"
#include "game/player/CrosshairPanel.h"
#include "game/player/Gun.h"
#include "game/player/GunStatePanel.h"
#include "game/ui/GuiManager.h"
#include "tests/gameflow/GameFixture.h"

namespace PlayerTest {

struct GunSetup {
    // Serves as GunType value, object name, icon name and overlay prefix alike: "Sniper" gives
    // Player/Arm/Recoil/Guns/Sniper, Icons/Sniper and Canvas/SniperCrosshair. Tests spell these
    // paths out, so a renamed gun breaks their lookups.
    const char* Type;
    int UnlockLevel;
    bool IsAuto;
    float Cooldown;
    // Zero also sets CloseCrosshairAfterShoot in GunJson, so giving AirStrike a magazine would
    // change how its zoom ends as well.
    int Magazine;  // 0: no magazine
    bool ReloadTimeline;
    float Shake;
};

// The row order becomes the order of the gun objects, of the player's Guns list and of the
// overlays.
inline const std::vector<GunSetup>& GunSetups() {
    static const std::vector<GunSetup> setups = {
        {"Sniper", 1, false, 0.5f, 3, false, 1},       {"Minigun", 1, true, 0.1f, 4, true, 2},
        {"RocketLauncher", 1, false, 30, 2, false, 1}, {"M4", 2, true, 0.1f, 30, false, 2},
        {"AirStrike", 1, false, 0.5f, 0, false, 0},    {"Shotgun", 3, false, 0.5f, 6, true, 1},
    };
    return setups;
}

class PlayerFixture : public GameTest::GameFixture {
protected:
    static constexpr Engine::Vec2 Centre{540, 900};

    // The base runs first, and sceneText is set after it so that this scene is the one that stays.
    // Mark and Spark are bare named objects that the bullet's template refers to by name;
    // RocketTest's rocket uses the same two and looks for them by name after a blast.
    void SetUp() override {
        GameFixture::SetUp();
        sceneText = SceneJson().dump();
        Write("Bullet.json", R"({"name": "Bullet", "components": [{"type": "Bullet",
            "ConcreteBulletHole": "Mark", "HitParticle": "Spark"}]})");
        Write("Mark.json", R"({"name": "Mark"})");
        Write("Spark.json", R"({"name": "Spark"})");
        // The track's path is relative to the gun that carries the TimelinePlayer, so one file
        // serves both the Minigun and the Shotgun: the part dips by 1 at 0.25 s and is back at 0.5
        // s.
        Write("Timelines/Reload.json",
              R"({"Duration": 0.5, "Tracks": [{"Type": "Transform", "Object": "Mesh/Part",
                  "Position": [[0, [0, 0, 0]], [0.25, [0, -1, 0]], [0.5, [0, 0, 0]]]}]})");
    }

    // A level with the given arm pose, playing, after the level-start animation.
    void StartPlaying(nlohmann::json levelFields = nlohmann::json::object()) {
        GameTest::LevelContent content;
        content.LevelFields = std::move(levelFields);
        WriteLevelSet("Levels", 3, content);
        Start();
        // Current before the level starts, so the level's start resets its cooldown.
        if (startingGun) Player().SelectGun(*startingGun);
        Step(3);
        Game().ProgressGame();
        Step(2);
    }

    // Read once, inside StartPlaying, so a test sets it beforehand, as RocketLauncherTest does.
    // Left empty, no gun is selected here and the game's own choice stands.
    std::optional<GunType> startingGun;

    Brisklet::PlayerController& Player() { return *Game().Player; }
    Gun& GunOf(GunType type) { return *Player().GetGun(type); }
    // Two frames are far shorter than the half-second switch GunPresentationTest adds, which is
    // why that test calls SelectGun itself and steps on for longer.
    void Select(GunType type) {
        Player().SelectGun(type);
        Step(2);
    }
    Engine::Input& Pointer() { return Engine::Input::Of(*app); }
    // The step after each pointer event lets the game handle it before the next one arrives. A
    // shot fired by letting go is therefore already counted by Shots when Release returns.
    void Press(Engine::Vec2 at = Centre) {
        Pointer().PointerDown(at);
        Step();
    }
    void MoveTo(Engine::Vec2 at) {
        Pointer().PointerMove(at);
        Step();
    }
    void Release() {
        Pointer().PointerUp();
        Step();
    }
    Brisklet::CrosshairStatus Status() { return Player().CrosshairStatus(); }
    // Steps until the crosshair shows that status, at most `frames` frames; the frames taken.
    int StepUntil(Brisklet::CrosshairStatus status, int frames = 240) {
        // The status is checked before each step, so one that already holds gives 0 with no frame
        // spent. At 60 frames a second the default 240 waits up to four seconds; -1 means it was
        // not seen, hence the ASSERT_GE(..., 0) in callers.
        for (int i = 0; i < frames; ++i) {
            if (Status() == status) return i;
            Step();
        }
        return -1;
    }
    // Press and wait for the zoom to settle.
    void PressAndZoom(Engine::Vec2 at = Centre) {
        Press(at);
        // A failed ASSERT leaves only this helper: the test is marked as failed, yet its body runs
        // on with the next line.
        ASSERT_GE(StepUntil(Brisklet::CrosshairStatus::Opened), 0);
    }
    float FieldOfView() { return Player().PlayerCamera->FieldOfView; }
    uint64_t Shots() { return app->GetTrace().Count("ShotFired"); }
    // By path from a scene root: "Player/Arm".
    Engine::Object& Find(const std::string& path) {
        const std::string root = path.substr(0, path.find('/'));
        for (Engine::Object* object : app->GetScene().Roots()) {
            if (object->Name() != root) continue;
            if (root.size() == path.size()) return *object;
            if (Engine::Object* found = object->Find(path.substr(root.size() + 1))) return *found;
        }
        throw std::invalid_argument("no object " + path);
    }
    // False as soon as a parent is inactive. RocketLauncherTest asks ActiveSelf of the loaded
    // rocket instead, because the zoom can hide the mesh above it.
    bool Active(const std::string& path) { return Find(path).ActiveInHierarchy(); }
    // The object named `name` in a JSON list of objects.
    static nlohmann::json& Named(nlohmann::json& objects, const std::string& name) {
        for (auto& object : objects)
            if (object["name"] == name) return object;
        throw std::invalid_argument("no object " + name);
    }
    // The guns under the player's arm in a scene's JSON.
    static nlohmann::json& GunsIn(nlohmann::json& scene) {
        nlohmann::json& recoil = Named(
            Named(Named(scene["objects"], "Player")["children"], "Arm")["children"], "Recoil");
        return Named(recoil["children"], "Guns")["children"];
    }
    Brisklet::GunStatePanel& Panel() { return *Brisklet::GuiManager::Instance()->GunStatePanel; }

private:
    static nlohmann::json GunJson(const GunSetup& setup) {
        const std::string path = std::string("Player/Arm/Recoil/Guns/") + setup.Type;
        nlohmann::json gun = {{"type", "Gun"},
                              {"GunType", setup.Type},
                              {"UnlockLevel", setup.UnlockLevel},
                              {"IsAuto", setup.IsAuto},
                              {"ShootingCooldown", setup.Cooldown},
                              {"HasMagazine", setup.Magazine > 0},
                              {"MagazineSize", setup.Magazine},
                              {"CrosshairCameraFOV", 20},
                              {"DefaultCameraFOV", 45},
                              {"ShakeMultiplier", setup.Shake},
                              {"CloseCrosshairAfterShoot", setup.Magazine == 0},
                              {"Bullet", "Bullet"},
                              {"GunIcon", std::string("Icons/") + setup.Type},
                              {"GunMesh", path + "/Mesh"},
                              {"Crosshair", std::string("Canvas/") + setup.Type + "Crosshair"}};
        // The array holds a copy of gun, so later changes go through components[0]. Keep the Gun
        // component first: derived fixtures edit it by that index.
        nlohmann::json components = nlohmann::json::array({gun});
        if (setup.ReloadTimeline) {
            // The path is the gun's own, since the TimelinePlayer added next sits on the same
            // object.
            components[0]["ReloadAnimation"] = path;
            components.push_back({{"type", "TimelinePlayer"}, {"Asset", "Timelines/Reload"}});
        }
        // The mesh starts inactive, so a gun that a test finds shown was put on screen by the
        // game.
        return {{"name", setup.Type},
                {"components", components},
                {"children",
                 {{{"name", "Mesh"}, {"active", false}, {"children", {{{"name", "Part"}}}}}}}};
    }

    static nlohmann::json SceneJson() {
        nlohmann::json guns = nlohmann::json::array();
        nlohmann::json gunPaths = nlohmann::json::array();
        nlohmann::json overlays = nlohmann::json::array();
        for (const GunSetup& setup : GunSetups()) {
            guns.push_back(GunJson(setup));
            gunPaths.push_back(std::string("Player/Arm/Recoil/Guns/") + setup.Type);
            overlays.push_back(
                {{"name", std::string(setup.Type) + "Crosshair"},
                 {"active", false},
                 {"components", {{{"type", "RectTransform"}}, {{"type", "CrosshairPanel"}}}}});
        }
        const nlohmann::json button = {{"type", "RectTransform"}};
        // The panel finds its parts by full path, so the names of the children below must match
        // these strings. Only the Next button states its GunButtonType; Previous relies on the
        // default.
        nlohmann::json hud = {
            {"name", "GunStatePanel"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "GunStatePanel"},
               {"BulletImageBackground", "Canvas/GunStatePanel/Background"},
               {"BulletText", "Canvas/GunStatePanel/Text"},
               {"GunsParent", "Canvas/GunStatePanel/Guns"},
               {"PreviousButton", "Canvas/GunStatePanel/Guns/Previous"},
               {"NextButton", "Canvas/GunStatePanel/Guns/Next"}}}},
            {"children",
             {{{"name", "Background"}, {"components", {button, {{"type", "Image"}}}}},
              {{"name", "Text"}, {"components", {button, {{"type", "Text"}}}}},
              {{"name", "Guns"},
               {"components", {button}},
               {"children",
                {{{"name", "Previous"},
                  {"components",
                   {button,
                    {{"type", "Image"}},
                    {{"type", "Button"}},
                    {{"type", "GunButton"}, {"Image", "Canvas/GunStatePanel/Guns/Previous"}}}}},
                 {{"name", "Next"},
                  {"components",
                   {button,
                    {{"type", "Image"}},
                    {{"type", "Button"}},
                    {{"type", "GunButton"},
                     {"Image", "Canvas/GunStatePanel/Guns/Next"},
                     {"GunButtonType", "Next"}}}}}}}}}}};
        overlays.push_back(hud);
        // Components refer to objects by path from a root, so moving or renaming one means
        // changing each path to it. Order counts too: RocketLauncherTest reaches the guns by
        // index, with Arm and Recoil as first children and Guns as the third child of Recoil.
        return {{"objects",
                 {{{"name", "GameManager"},
                   {"components",
                    {{{"type", "GameManager"},
                      {"Player", "Player"},
                      {"Light", "Sun"},
                      {"NavigationSurface", "World"}}}}},
                  {{"name", "CameraManager"},
                   {"components", {{{"type", "CameraManager"}, {"MainCamera", "Main Camera"}}}}},
                  {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}},
                  {{"name", "Sun"}, {"components", {{{"type", "Light"}}}}},
                  {{"name", "World"},
                   {"components", {{{"type", "NavSurface"}, {"BuildOnStart", false}}}}},
                  {{"name", "Player"},
                   {"components",
                    {{{"type", "PlayerController"},
                      {"Arm", "Player/Arm"},
                      {"Recoil", "Player/Arm/Recoil"},
                      {"BulletOrigin", "Player/Arm/Recoil/BulletOrigin"},
                      {"PlayerCamera", "Player/Arm/Recoil/PlayerCamera"},
                      {"Guns", gunPaths}}}},
                   {"children",
                    {{{"name", "Arm"},
                      {"children",
                       {{{"name", "Recoil"},
                         {"children",
                          {{{"name", "PlayerCamera"},
                            {"components",
                             {{{"type", "VirtualCamera"}, {"Priority", 0}, {"FieldOfView", 45}}}}},
                           {{"name", "BulletOrigin"}},
                           {{"name", "Guns"}, {"children", guns}}}}}}}}}}},
                  {{"name", "Canvas"},
                   {"components",
                    {{{"type", "Canvas"}},
                     {{"type", "GuiManager"}, {"GunStatePanel", "Canvas/GunStatePanel"}}}},
                   {"children", overlays}}}}};
    }
};

}  // namespace PlayerTest
