/*
 * Runs one level from creation to teardown. OnCreate collects the characters and extensions and
 * subscribes to the deaths; OnStart then applies the settings between two rounds of extension
 * calls. From there events decide the outcome: each death updates LevelStats and, once that side
 * has nobody alive, may end the game or start the delayed completion. OnFrame adds up gun time and
 * shows the progress bar once. OnDestroy drops the subscriptions and resets the light, which is
 * reached through GameManager and not owned here.
 */
#include "game/levels/Level.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameManager.h"
#include "game/modes/BunkerLevel.h"
#include "game/modes/CarLevel.h"
#include "game/player/GunStatePanel.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"
#include "game/world/EscapeOnZombieCloseBehaviour.h"

namespace Brisklet {

// Only these fields are registered; the lists of hostages, zombies and extensions are gathered in
// OnCreate instead.
void Level::Describe(Engine::ComponentType<Level>& type) {
    type.Field("GunAttributes", &Level::GunAttributes)
        .EnumField("ArmRotation", &Level::ArmRotation,
                   {{"TopDown", ArmRotation::TopDown}, {"Plain", ArmRotation::Plain}})
        .Field("ZombieDestinationPoint", &Level::ZombieDestinationPoint)
        .Field("IsNavigationEnabled", &Level::IsNavigationEnabled)
        .Field("IsOverrideShadowSettings", &Level::IsOverrideShadowSettings)
        .Field("IsShadowsEnabled", &Level::IsShadowsEnabled)
        .Field("IsOverrideLightSettings", &Level::IsOverrideLightSettings)
        .Field("LightRotation", &Level::LightRotation);
}

// Defined here and not in the header, so it can be instantiated in this file only; other code uses
// the queries below or FindExtension.
template <class Mode>
bool Level::HasExtension() const {
    return FindExtension<Mode>() != nullptr;
}

bool Level::IsCarLevel() const {
    // The leading :: is needed because inside Level the plain name CarLevel finds the bool field,
    // not the mode class.
    return HasExtension<::Brisklet::CarLevel>();
}
bool Level::IsBunkerLevel() const {
    return HasExtension<BunkerLevel>();
}
bool Level::IsBonusLevel() const {
    return IsCarLevel() || IsBunkerLevel();
}

void Level::OnCreate() {
    _isCreated = true;
    // A time scale set before this level would otherwise carry on into it.
    GetApp().GetTime().SetTimeScale(1);
    for (Hostage* hostage : GetObject().GetComponentsInChildren<Hostage>())
        Hostages.emplace_back(hostage);
    for (Zombie* zombie : GetObject().GetComponentsInChildren<Zombie>())
        Zombies.emplace_back(zombie);
    for (LevelExtension* extension : GetObject().GetComponents<LevelExtension>())
        Extensions.emplace_back(extension);

    // Sized before subscribing because Subscribe writes by index; slot i belongs to Hostages[i],
    // which lets ReplaceHostage renew a single subscription.
    m_HostageDeaths.resize(Hostages.size());
    for (std::size_t i = 0; i < Hostages.size(); ++i) Subscribe(*Hostages[i], i);
    for (const auto& zombie : Zombies) {
        m_ZombieDeaths.push_back(zombie->OnDead.Subscribe(
            [this](Zombie& dead, bool headshot) { OnZombieDead(dead, headshot); }));
    }
    // Starts at the full number and goes down by one with each death; a replaced hostage leaves it
    // unchanged.
    LevelStats.HostageSurviveCount = static_cast<int32_t>(Hostages.size());
    if (GameManager* game = GameManager::Instance())
        m_GameStateChanged = game->GameStateChanged.Subscribe(
            [this](GameState state) { OnGameStateChanged(state); });
}

// The tally of a passed level, for tools that judge how it was won.
void Level::OnGameStateChanged(GameState state) {
    if (state != GameState::LevelPassed) return;
    // Kills are kept per zombie kind, so the total is summed here: 3 of one kind and 2 of another
    // are traced as 5.
    int32_t kills = 0;
    for (const auto& [type, count] : LevelStats.ZombieKillCounts) kills += count;
    GetApp().GetTrace().Write("LevelStats", {{"kills", kills},
                                             {"headshots", LevelStats.HeadshotCount},
                                             {"survivors", LevelStats.HostageSurviveCount}});
}

// A slot holds one subscription, so subscribing a replacement overwrites the one of the hostage it
// replaces. The slot must already exist.
void Level::Subscribe(Hostage& hostage, std::size_t slot) {
    m_HostageDeaths[slot] =
        hostage.OnDead.Subscribe([this](Hostage& dead) { OnHostageDead(dead); });
}

void Level::OnStart() {
    // This round comes before any setting below is read, so an extension can still change fields
    // such as IsNavigationEnabled for this start-up.
    for (const auto& extension : Extensions)
        if (extension) extension->OnLevelStarting(*this);

    GameManager* game = GameManager::Instance();
    PlayerController* player = game ? game->Player.Get() : nullptr;
    if (player) player->LoadLevel(GunAttributes);
    if (GuiManager* gui = GuiManager::Instance()) gui->UpdateLevelText(*this);
    if (GunStatePanel* panel = GunStatePanel::Current()) panel->UpdateBullets();

    if (IsNavigationEnabled) {
        // The surface is built before the agents are switched on, so that they start on this
        // level's mesh.
        if (game && game->NavigationSurface) game->NavigationSurface->Build();
        for (const auto& hostage : Hostages)
            if (hostage && hostage->Agent) hostage->Agent->SetEnabled(true);
        for (const auto& zombie : Zombies)
            if (zombie && zombie->Agent) zombie->Agent->SetEnabled(true);
        WatchBarricades();
    }
    Engine::Light* light = game ? game->Light.Get() : nullptr;
    if (IsOverrideShadowSettings && light)
        light->Shadows = IsShadowsEnabled ? Engine::LightShadows::Soft : Engine::LightShadows::None;
    if (IsOverrideLightSettings && light) light->GetTransform().SetLocalEulerAngles(LightRotation);
    // Set for every level, not only on an override, so the fog comes back after a bunker level.
    Engine::RenderSettings::Of(GetApp()).Fog.Enabled = !IsBunkerLevel();

    for (const auto& extension : Extensions)
        if (extension) extension->OnLevelStarted(*this);
}

void Level::OnFrame() {
    GameManager* game = GameManager::Instance();
    if (!game || game->GameState() != GameState::Playing) return;
    if (const PlayerController* player = game->Player.Get(); player && player->CurrentGun())
        LevelStats.AddGunDuration(player->CurrentGun()->GunType, GetApp().GetTime().DeltaTime());
    if (!_isProgressBarShownOnce && game->IsLevelProgressBarActive()) {
        // Set before the panel is looked up, so the attempt is made once even when there is no
        // panel.
        _isProgressBarShownOnce = true;
        GuiManager* gui = GuiManager::Instance();
        if (gui && gui->PlayPanel) gui->PlayPanel->ShowProgressBar(*this);
    }
}

void Level::OnDestroy() {
    // The handlers capture this, so no subscription may outlive the level.
    m_GameStateChanged.Reset();
    m_HostageDeaths.clear();
    m_ZombieDeaths.clear();
    m_BarricadeFalls.clear();
    GameManager* game = GameManager::Instance();
    Engine::Light* light = game ? game->Light.Get() : nullptr;
    if (!light) return;
    // Only what this level overrode is reset, and to fixed defaults: the light's values from
    // before the level are not remembered.
    if (IsOverrideShadowSettings) light->Shadows = Engine::LightShadows::Soft;
    if (IsOverrideLightSettings) light->GetTransform().SetLocalEulerAngles(DefaultLightRotation);
}

void Level::OnHostageDead(Hostage& /*hostage*/) {
    LevelStats.DecrementHostageSurvive();
    // The check reads IsAlive(), so the dying hostage must already count as dead when its OnDead
    // fires. The same holds for zombies below.
    if (!AreAllHostagesDead()) return;
    if (GameManager* game = GameManager::Instance()) game->GameOver(GameOverReason::HostageDead);
}

void Level::OnZombieDead(Zombie& zombie, bool headshot) {
    LevelStats.IncrementZombieKill(zombie.ZombieType);
    if (headshot) LevelStats.IncrementHeadshot();
    // The kill is counted in either case; an extension that manages the win only keeps the last
    // kill from completing the level.
    if (!AreAllZombiesDead() || IsWinManagedByExtension()) return;
    if (GameManager* game = GameManager::Instance()) StartSequence(game->CompleteLevelWithDelay(1));
}

// An entry whose object is gone counts as dead.
bool Level::AreAllHostagesDead() const {
    // An empty list also gives true, but this is asked only after a hostage's death, so a level
    // without hostages is not lost at its start.
    return std::ranges::none_of(Hostages, [](const auto& h) { return h && h->IsAlive(); });
}
bool Level::AreAllZombiesDead() const {
    return std::ranges::none_of(Zombies, [](const auto& z) { return z && z->IsAlive(); });
}

bool Level::IsWinManagedByExtension() const {
    return std::ranges::any_of(Extensions,
                               [](const auto& e) { return e && e->IsManageWinCondition(); });
}

void Level::ReplaceHostage(Hostage& oldHostage, Hostage& newHostage) {
    // A dead hostage has already lowered HostageSurviveCount; a living one in its slot would no
    // longer match that tally.
    if (!oldHostage.IsAlive()) return;
    // Before OnCreate there is no list to update; OnCreate will gather whichever hostages are then
    // under the level.
    if (_isCreated) {
        const auto it = std::ranges::find(Hostages, Engine::Handle<Hostage>(oldHostage));
        if (it != Hostages.end()) {
            *it = newHostage;
            Subscribe(newHostage, static_cast<std::size_t>(it - Hostages.begin()));
        }
    }
    // The new agent takes over the old one's enabled state only if there was an old agent and the
    // level navigates. Otherwise it is disabled and its handle cleared, which also keeps a later
    // OnStart from enabling it.
    if (oldHostage.Agent && IsNavigationEnabled) {
        if (newHostage.Agent) newHostage.Agent->SetEnabled(oldHostage.Agent->Enabled());
    } else if (newHostage.Agent) {
        newHostage.Agent->SetEnabled(false);
        newHostage.Agent = nullptr;
    }
    Engine::Transform& from = oldHostage.GetTransform();
    newHostage.GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
    newHostage.MaxHealth = oldHostage.MaxHealth;
    newHostage.SetCurrentHealth(oldHostage.CurrentHealth());
    if (oldHostage.Agent && newHostage.Agent) newHostage.Agent->Speed = oldHostage.Agent->Speed;
    auto* newEscape = newHostage.GetObject().GetComponent<EscapeOnZombieCloseBehaviour>();
    if (!newEscape) return;
    const auto* oldEscape = oldHostage.GetObject().GetComponent<EscapeOnZombieCloseBehaviour>();
    // Escaping carries over only if the old hostage had it enabled; otherwise it is switched off
    // here and the radius and point are left as they were.
    newEscape->SetEnabled(oldEscape && oldEscape->Enabled());
    if (!oldEscape || !oldEscape->Enabled()) return;
    newEscape->AlertRadius = oldEscape->AlertRadius;
    newEscape->EscapePoint = oldEscape->EscapePoint;
}

}  // namespace Brisklet
