/*
 * Carries out debug commands, which arrive as JSON lines from an input script or are built from
 * function keys. RegisterDebugCommands hands the script ValidateDebugCommand as its check and
 * RunDebugCommand as its action; DebugKeys builds the same kind of line and calls RunDebugCommand
 * directly, without that check. RunDebugCommand sorts commands by what they need: first those that
 * work without a game, then those for the game manager, last those that need a level in play. A
 * target that cannot be found or a gun that is refused is logged as a warning and changes nothing.
 */
#include "game/modes/ModeReport.h"
#include "game/core/DebugCommands.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/services/LocalAds.h"
#include "game/config/Registry.h"
#include "game/core/DebugCommandCheck.h"
#include "game/core/GameManager.h"
#include "game/core/LevelNumber.h"
#include "game/levels/Level.h"
#include "game/player/AimTarget.h"
#include "game/player/GunTypeNames.h"
#include "game/player/PlayerReport.h"
#include "game/ui/GuiManager.h"
#include "game/world/WorldReport.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"

namespace Brisklet {
namespace {

// Ends the test-mode ad on screen with a result, as its buttons or its end would.
void EndAd(Engine::RewardedResult result) {
    // The cast gives null for a null service too, so one test covers no ad service and one of
    // another kind.
    auto* ads = dynamic_cast<Engine::LocalAds*>(Engine::Ads::Current());
    if (!ads) {
        Engine::Log::Warning("ad: no test-mode ad service runs");
        return;
    }
    ads->EndShownAd(result);
}

// The selection a gun button makes, for guns the player has and may use.
void SelectGun(GameManager& game, GunType type) {
    PlayerController* player = game.Player.Get();
    if (!player) return;
    const Gun* gun = player->GetGun(type);
    if (player->CrosshairStatus() != CrosshairStatus::Closed || !gun || !gun->IsUnlocked) {
        Engine::Log::Warning("select-gun {} refused: the gun is locked or the crosshair is open",
                             GunTypeName(type));
        return;
    }
    // The panel is refreshed last, once the player and the registry agree on the gun.
    player->SelectGun(type);
    Registry::SetSelectedGun(type);
    Registry::Save();
    if (GuiManager* gui = GuiManager::Instance()) gui->RefreshGunStatePanel();
}

// The first object of that name at or below root, depth first.
const Engine::Object* FindNamed(const Engine::Object& root, const std::string& name) {
    if (root.Name() == name) return &root;
    // A child's whole subtree is searched before its next sibling, so among equal names a deep
    // match under the first child beats the second child itself.
    for (const Engine::Object* child : root.Children())
        if (const Engine::Object* found = FindNamed(*child, name)) return found;
    return nullptr;
}

// A bullet's worth of damage through one limb, as if it came from the camera side.
void DamageZombie(const Level& level, const nlohmann::json& line) {
    const std::string name = RequireString(line, "zombie");
    const std::string limbName = RequireString(line, "limb");
    // Entries of the list may be empty, so each is tested before its name is read.
    const auto found = std::ranges::find_if(level.Zombies, [&](const auto& zombie) {
        return zombie && zombie->GetObject().Name() == name;
    });
    if (found == level.Zombies.end()) {
        Engine::Log::Warning("damage-zombie: no zombie \"{}\" in the level", name);
        return;
    }
    const Engine::Object* limbObject = (*found)->GetObject().Find(limbName);
    ZombieLimb* limb = limbObject ? limbObject->GetComponent<ZombieLimb>() : nullptr;
    if (!limb) {
        Engine::Log::Warning("damage-zombie: zombie \"{}\" has no limb \"{}\"", name, limbName);
        return;
    }
    const Engine::Vec3 point = limb->GetTransform().Position();
    limb->BulletDamage(RequireInt(line, "amount"), limbObject->GetComponent<Engine::Rigidbody>(),
                       Engine::Vec3(0, 0, 15), point, Engine::Vec3(0, 0, 1));
}

// The object "aim-at" names: a zombie of the level by name, or any object by
// its path from the scene's roots, its path inside the level or its name there.
const Engine::Object* AimTargetOf(const GameManager& game, const nlohmann::json& line) {
    const Level* level = game.CurrentLevel.Get();
    if (line.contains("zombie")) {
        const std::string name = RequireString(line, "zombie");
        if (!level) return nullptr;
        for (const auto& zombie : level->Zombies)
            if (zombie && zombie->GetObject().Name() == name) return &zombie->GetObject();
        return nullptr;
    }
    const std::string name = RequireString(line, "object");
    // The scene-wide path is tried before a level is needed, so an object outside the level can be
    // aimed at while none is loaded. The search by name comes last, since a bare name can fit
    // several objects and the first one found wins.
    if (const Engine::Object* found = game.GetScene().FindByPath(name)) return found;
    if (!level) return nullptr;
    if (const Engine::Object* found = level->GetObject().Find(name)) return found;
    return FindNamed(level->GetObject(), name);
}

void AimAt(GameManager& game, const nlohmann::json& line) {
    const Engine::Object* target = AimTargetOf(game, line);
    if (!target) {
        // The line holds one of the two members; the nested defaults pick whichever it is.
        Engine::Log::Warning("aim-at: nothing named \"{}\" to aim at",
                             line.value("zombie", line.value("object", "")));
        return;
    }
    PlayerController* player = game.Player.Get();
    // Without a player, or when no angles come back, the aim stays as it is.
    const auto angles = player ? AimAnglesTowards(*player, AimPointOf(*target)) : std::nullopt;
    if (angles) player->SetAim(angles->Yaw, angles->Pitch);
}

// Serves zombies and hostages alike. Victims die through their health, not by removal, and those
// already dead are skipped so that their health is not set a second time.
template <class Victims>
void KillAll(const Victims& victims) {
    for (const auto& victim : victims)
        if (victim && victim->IsAlive()) victim->SetCurrentHealth(0);
}

// The shop's part: the equipped items and the owned ones the catalogue has, in its order.
void ReportShop(const GameManager& game, nlohmann::json& event) {
    nlohmann::json equipped = nlohmann::json::array();
    nlohmann::json owned = nlohmann::json::array();
    for (const ShopItem& item : game.ShopInventory.Items) {
        // Compares addresses: an entry counts as equipped when the lookup by its type returns this
        // very entry, so the lookup has to point into this list.
        if (game.GetEquippedShopItemByType(item.ItemType) == &item)
            equipped.push_back(item.UniqueName);
        if (Registry::IsOwnedAccessory(item.UniqueName)) owned.push_back(item.UniqueName);
    }
    event["equipped"] = equipped;
    event["owned"] = owned;
}

}  // namespace

// Expects a line that has passed ValidateDebugCommand or is built to the same rules; the Require
// functions still throw when a member is wrong. A name with no branch here falls through to the
// level part and does nothing.
void RunDebugCommand(const nlohmann::json& line) {
    GameManager* game = GameManager::Instance();
    const std::string command = line.at("command").get<std::string>();
    // A setting: it needs the save file, not a running game.
    if (command == "vibration") {
        Registry::SetVibrationEnabled(line.at("on").get<bool>());
        Registry::Save();
        return;
    }
    // The ad service outlives the game scene.
    if (command == "ad") {
        EndAd(RequireAdResult(line));
        return;
    }
    if (!game) {
        Engine::Log::Warning("debug command {} ignored: no game is running", command);
        return;
    }
    if (command == "progress") {
        game->ProgressGame();
    } else if (command == "gameover") {
        game->GameOver(GameOverReason::HostageDead);
    } else if (command == "restart") {
        game->Restart();
    } else if (command == "coins") {
        game->UpdateCoinsDiff(RequireInt(line, "amount"), true);
    } else if (command == "goto") {
        // -1 names no preferred level index, so the level number decides; true starts play once
        // the level is loaded.
        game->GoTo(RequireInt(line, "level"), -1, true);
    } else if (command == "goto-path") {
        game->GoToPath(RequireString(line, "path"));
    } else if (command == "aim") {
        if (game->Player)
            game->Player->SetAim(static_cast<float>(RequireNumber(line, "yaw")),
                                 static_cast<float>(RequireNumber(line, "pitch")));
    } else if (command == "rewarded") {
        game->PlayRewardedVideo(RequireWatchReason(line));
    } else if (command == "aim-at") {
        AimAt(*game, line);
    } else if (command == "select-gun") {
        SelectGun(*game, RequireGunType(line));
    } else if (command == "report") {
        nlohmann::json event = nlohmann::json::object();
        ReportPlayer(event);
        ReportWorld(event);
        ReportModes(event);
        ReportShop(*game, event);
        game->GetApp().GetTrace().Write("WorldReport", nlohmann::ordered_json(event));
    } else if (Level* level = game->CurrentLevel.Get()) {
        if (command == "kill-zombies") KillAll(level->Zombies);
        if (command == "kill-hostages") KillAll(level->Hostages);
        if (command == "damage-zombie") DamageZombie(*level, line);
    }
}

void RegisterDebugCommands(Engine::InputScript& script) {
    script.SetHandler(
        "debug", ValidateDebugCommand,
        [](Engine::App&, const Engine::ScriptAction& action) { RunDebugCommand(action.Line); });
}

void DebugKeys::OnInput(Engine::App& app) {
    static constexpr std::pair<std::string_view, std::string_view> Bindings[] = {
        {"F5", "progress"}, {"F6", "gameover"},      {"F7", "restart"},        {"F8", "coins"},
        {"F9", "goto"},     {"F10", "kill-zombies"}, {"F11", "kill-hostages"},
    };
    const Engine::Input& input = Engine::Input::Of(app);
    for (const auto& [key, command] : Bindings) {
        // Each binding is tested on its own, so two keys pressed in one frame run both commands,
        // in table order.
        if (!input.KeyPressedThisFrame(key)) continue;
        // The inner braces form a name and value pair, which makes this an object with one member.
        // What a command needs besides is added below: no check runs on this path, and a missing
        // member would throw in RunDebugCommand.
        nlohmann::json line = {{"command", command}};
        if (command == "coins") line["amount"] = 100;
        if (command == "goto") line["level"] = NextLevelNumber(Registry::CurrentLevelNo());
        RunDebugCommand(line);
    }
}

}  // namespace Brisklet
