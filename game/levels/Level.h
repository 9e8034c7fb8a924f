#pragma once
// The root of every level template: gathers its hostages and zombies, loses the
// level when the last hostage dies and wins it one second after the last zombie
// dies, applies the level's light, shadow and navigation settings, and keeps the
// level's statistics.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/ArmRotation.h"
#include "game/levels/LevelExtension.h"
#include "game/levels/LevelGunAttributes.h"
#include "game/levels/LevelStats.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class Level : public Engine::Component {
public:
    // Loaded as a bonus (driving) level; set by the game flow.
    bool CarLevel = false;
    std::vector<Engine::Handle<Hostage>> Hostages;
    std::vector<Engine::Handle<Zombie>> Zombies;
    std::vector<LevelGunAttributes> GunAttributes;
    Brisklet::ArmRotation ArmRotation = Brisklet::ArmRotation::TopDown;
    Engine::Handle<Engine::Object> ZombieDestinationPoint;
    bool IsNavigationEnabled = true;
    bool IsOverrideShadowSettings = false;
    bool IsShadowsEnabled = true;
    bool IsOverrideLightSettings = false;
    Engine::Vec3 LightRotation{0, 0, 0};
    Brisklet::LevelStats LevelStats;
    std::vector<Engine::Handle<LevelExtension>> Extensions;

    // Where the sun points when no level overrides it.
    static constexpr Engine::Vec3 DefaultLightRotation{50, -30, 0};

    static void Describe(Engine::ComponentType<Level>& type);

    bool IsCarLevel() const;
    bool IsBunkerLevel() const;
    bool IsBonusLevel() const;
    // The first extension of that kind, or none.
    template <class Mode>
    Mode* FindExtension() const {
        for (const auto& extension : Extensions)
            if (auto* mode = dynamic_cast<Mode*>(extension.Get())) return mode;
        return nullptr;
    }

    // Puts a new hostage in the old one's place, pose, health and agent state.
    void ReplaceHostage(Hostage& oldHostage, Hostage& newHostage);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Subscribe(Hostage& hostage, std::size_t slot);
    void OnHostageDead(Hostage& hostage);
    void OnZombieDead(Zombie& zombie, bool headshot);
    void OnGameStateChanged(Brisklet::GameState state);
    bool AreAllHostagesDead() const;
    bool AreAllZombiesDead() const;
    bool IsWinManagedByExtension() const;
    template <class Mode>
    bool HasExtension() const;

    // A fallen barricade opens the way it closed: once its blocks have settled
    // the navigation is rebuilt, so that the walkers take the way through
    // (LevelBarricades.cpp).
    void WatchBarricades();
    void RebuildNavigation(const std::string& barricade);

    bool _isCreated = false;
    bool _isProgressBarShownOnce = false;
    Engine::Subscription m_GameStateChanged;
    std::vector<Engine::Subscription> m_HostageDeaths;  // one per entry of Hostages
    std::vector<Engine::Subscription> m_ZombieDeaths;
    std::vector<Engine::Subscription> m_BarricadeFalls;
};

}  // namespace Brisklet
