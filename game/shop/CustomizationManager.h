#pragma once
// Puts the equipped shop items on the world: material skins on the zombies,
// the hostages and the player's guns, the equipped crosshair shapes on the
// guns. It runs when a level has been created and again when the shop closes
// while a level is being played, so a new skin shows at once; a shop visit
// from the main menu reaches the level behind it when its play starts.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/GameTypes.h"
#include "game/player/GunType.h"
#include "game/shop/ShopItem.h"
#include "game/world/ZombieType.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class Level;

// How many objects one application gave a skin.
struct SkinsApplied {
    int32_t Zombies = 0;
    int32_t Hostages = 0;
    int32_t Guns = 0;
};

class CustomizationManager : public Engine::Component {
public:
    static void Describe(Engine::ComponentType<CustomizationManager>& type);
    static CustomizationManager* Instance() { return _instance; }

    void OnLevelStart(Level& level) { ApplyAll(level); }
    // Every step in turn; traced as SkinsApplied.
    SkinsApplied ApplyAll(Level& level);
    // The shop closed behind the main menu: the level there gets the skins when it is played.
    void ApplyWhenPlayed() { m_PendingForPlay = true; }

    int32_t ApplyZombies(Level& level, ::ZombieType zombieType, ShopItemType itemType);
    int32_t ApplyHostages(Level& level);
    int32_t ApplyGun(GunType gunType, ShopItemType itemType);
    void ApplyCrosshair(GunType gunType, ShopItemType itemType);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState state);

    static inline CustomizationManager* _instance = nullptr;
    bool m_PendingForPlay = false;
    Engine::Subscription m_GameStateChanged;
};

}  // namespace Brisklet
