/*
 * Looks up the equipped shop item for each skin type and writes its materials, crosshair or
 * replacement model onto a level's zombies and hostages and the player's guns. ApplyAll runs the
 * steps in order and counts the results; it is called directly, or from the game-state
 * subscription when a pending request meets the switch to Playing. Items and guns are looked up
 * through the GameManager, and a missing manager, player, gun or item makes a step change nothing.
 */
#include "game/shop/CustomizationManager.h"

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"

namespace Brisklet {

namespace {

const ShopItem* Equipped(ShopItemType itemType) {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetEquippedShopItemByType(itemType) : nullptr;
}

Gun* PlayerGun(GunType gunType) {
    const GameManager* game = GameManager::Instance();
    return game && game->Player ? game->Player->GetGun(gunType) : nullptr;
}

}  // namespace

void CustomizationManager::Describe(Engine::ComponentType<CustomizationManager>&) {}

void CustomizationManager::OnCreate() {
    _instance = this;
}

void CustomizationManager::OnStart() {
    // The callback captures this, so OnDestroy has to drop the subscription. Without a GameManager
    // here nothing is subscribed, and no state change will serve a pending request.
    if (GameManager* game = GameManager::Instance())
        m_GameStateChanged = game->GameStateChanged.Subscribe(
            [this](GameState state) { OnGameStateChanged(state); });
}

void CustomizationManager::OnDestroy() {
    m_GameStateChanged.Reset();
    // A later instance may have taken the pointer in its own OnCreate, so only the current holder
    // clears it.
    if (_instance == this) _instance = nullptr;
}

void CustomizationManager::OnGameStateChanged(GameState state) {
    if (state != GameState::Playing || !m_PendingForPlay) return;
    m_PendingForPlay = false;
    GameManager* game = GameManager::Instance();
    if (game && game->CurrentLevel) ApplyAll(*game->CurrentLevel);
}

SkinsApplied CustomizationManager::ApplyAll(Level& level) {
    // A full pass does what a pending request would do, so the next switch to Playing need not
    // repeat it.
    m_PendingForPlay = false;
    SkinsApplied applied;
    using enum ShopItemType;
    const std::pair<::ZombieType, ShopItemType> zombies[] = {
        {::ZombieType::Basic, CharacterZombieBasic},
        {::ZombieType::Baseball, CharacterZombieBaseball},
        {::ZombieType::Football, CharacterZombieAmerican},
        {::ZombieType::Boss, CharacterZombieBoss},
        // A bomber skin a player won must show as much as any other.
        {::ZombieType::Bomber, CharacterZombieBomber}};
    for (const auto& [zombieType, itemType] : zombies)
        applied.Zombies += ApplyZombies(level, zombieType, itemType);
    applied.Hostages = ApplyHostages(level);
    for (GunType gunType : AllGunTypes)
        applied.Guns += ApplyGun(gunType, GameManager::ConvertGunTypeToShop(gunType, false));
    // Crosshairs are separate shop items, selected by the true argument, and are not part of the
    // counts.
    for (GunType gunType : AllGunTypes)
        ApplyCrosshair(gunType, GameManager::ConvertGunTypeToShop(gunType, true));
    GetApp().GetTrace().Write(
        "SkinsApplied",
        {{"zombies", applied.Zombies}, {"hostages", applied.Hostages}, {"guns", applied.Guns}});
    return applied;
}

int32_t CustomizationManager::ApplyZombies(Level& level, ::ZombieType zombieType,
                                           ShopItemType itemType) {
    const ShopItem* item = Equipped(itemType);
    if (!item || item->Materials.empty()) return 0;
    // Counts only live zombies of the wanted type, so the materials rotate evenly among them: five
    // zombies and three materials take indices 0, 1, 2, 0, 1.
    std::size_t k = 0;
    for (const auto& handle : level.Zombies) {
        Zombie* zombie = handle.Get();
        if (!zombie || zombie->ZombieType != zombieType) continue;
        zombie->SetMaterial(item->Materials[k % item->Materials.size()]);
        ++k;
    }
    return static_cast<int32_t>(k);
}

// Prefers recolouring: a hostage takes the next material from the list for its variant, and only
// when that list is empty is it replaced by the item's prefab. Both variants advance the same k,
// so the rotation follows the level's order across them.
int32_t CustomizationManager::ApplyHostages(Level& level) {
    const ShopItem* item = Equipped(ShopItemType::CharacterHostage);
    if (!item) return 0;
    std::size_t k = 0;
    int32_t replaced = 0;
    // A copy: a replacement changes the level's list.
    const std::vector<Engine::Handle<Hostage>> hostages = level.Hostages;
    for (const auto& handle : hostages) {
        Hostage* hostage = handle.Get();
        if (!hostage) continue;
        const auto& materials = hostage->VisualVariant == 1 ? item->Materials2 : item->Materials;
        if (!materials.empty()) {
            hostage->SetMaterial(materials[k % materials.size()]);
            ++k;
            continue;
        }
        if (item->Prefab.empty()) continue;
        auto* resources = GetApp().FindModule<Engine::Resources>();
        const auto model = resources ? resources->LoadTemplate(item->Prefab) : nullptr;
        if (!model) continue;
        Engine::Object& old = hostage->GetObject();
        Engine::Object& created = old.Parent()
                                      ? Engine::Instantiate(GetScene(), *model, *old.Parent())
                                      : Engine::Instantiate(GetScene(), *model);
        Hostage* fresh = created.GetComponent<Hostage>();
        // A template without a Hostage on its root object cannot stand in, so the new object is
        // dropped and the old hostage stays.
        if (!fresh) {
            GetScene().Destroy(created);
            continue;
        }
        // The swap takes references to both hostages, so it has to come before the old object is
        // destroyed.
        level.ReplaceHostage(*hostage, *fresh);
        GetScene().Destroy(old);
        ++replaced;
    }
    // Each hostage adds to one count at most, because a recoloured one skips the replacement.
    return static_cast<int32_t>(k) + replaced;
}

int32_t CustomizationManager::ApplyGun(GunType gunType, ShopItemType itemType) {
    const ShopItem* item = Equipped(itemType);
    Gun* gun = PlayerGun(gunType);
    if (!item || !gun || item->Materials.empty()) return 0;
    // A gun is a single object, so only the first material of the list is used.
    gun->SetMaterial(item->Materials.front());
    return 1;
}

void CustomizationManager::ApplyCrosshair(GunType gunType, ShopItemType itemType) {
    const ShopItem* item = Equipped(itemType);
    Gun* gun = PlayerGun(gunType);
    if (item && gun && !item->Icon.empty())
        gun->SetCrosshair(item->Icon, item->Color, item->CrosshairSize);
}

}  // namespace Brisklet
