/*
 * Ties the game's component classes to the strings that authored content uses for them. Each line
 * pairs a C++ type, given as a template argument, with its name, and RegisterGameComponents hands
 * the same registry on to RegisterPropComponents, so one call enters both lists. No state is kept
 * here; the results go into the registry passed in. Each string spells its class name exactly, and
 * none occurs twice across the two lists. InstallRunner makes the call after the engine's own
 * types are registered and before the registry goes to InstallContent.
 */
#include "game/GameComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/Intro.h"
#include "game/levels/Level.h"
#include "game/modes/Bunker.h"
#include "game/modes/BunkerLevel.h"
#include "game/modes/BunkerPlayPanel.h"
#include "game/modes/BalloonPathTracker.h"
#include "game/modes/CarAreas.h"
#include "game/modes/CarHealthbar.h"
#include "game/modes/CarLevelGameOverPanel.h"
#include "game/modes/CarPlayPanel.h"
#include "game/modes/CarProgressBar.h"
#include "game/modes/CarImpact.h"
#include "game/modes/CarLevel.h"
#include "game/modes/CarStage.h"
#include "game/modes/HelicopterLevel.h"
#include "game/player/AirStrikeBomb.h"
#include "game/player/AirStrikeCrosshairPanel.h"
#include "game/player/AirStrikeGun.h"
#include "game/player/AirStrikeTarget.h"
#include "game/player/Bullet.h"
#include "game/player/CameraManager.h"
#include "game/player/CrosshairFeedback.h"
#include "game/player/CrosshairPanel.h"
#include "game/player/Gun.h"
#include "game/player/GunButton.h"
#include "game/player/GunSounds.h"
#include "game/player/GunStatePanel.h"
#include "game/player/Minigun.h"
#include "game/player/PlayerController.h"
#include "game/player/RocketBullet.h"
#include "game/player/RocketLauncherGun.h"
#include "game/player/Shotgun.h"
#include "game/player/ShotgunChoke.h"
#include "game/player/SniperCrosshairPanel.h"
#include "game/player/SniperGun.h"
#include "game/services/AudioManager.h"
#include "game/shop/CustomizationManager.h"
#include "game/shop/ShopManager.h"
#include "game/services/ConfettiManager.h"
#include "game/services/GameSound.h"
#include "game/services/GuiLocalize.h"
#include "game/services/VibrationManager.h"
#include "game/ui/CoinPanel.h"
#include "game/ui/GameoverPanel.h"
#include "game/ui/GuiManager.h"
#include "game/ui/LevelPassedPanel.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/PinSlot.h"
#include "game/ui/Chest.h"
#include "game/ui/ChestOpenLevelPassedPanel.h"
#include "game/ui/GunUnlockLevelPassedPanel.h"
#include "game/shop/GunRoom.h"
#include "game/shop/GunSlot.h"
#include "game/shop/GunOnRack.h"
#include "game/ui/Progressbar.h"
#include "game/ui/MainGameOverPanel.h"
#include "game/ui/MainMenuPanel.h"
#include "game/ui/PlayPanel.h"
#include "game/ui/RateusPanel.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/ShopDummyRotator.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/ShopPanelCategory.h"
#include "game/ui/ShopPanelItem.h"
#include "game/ui/CoinsAnimation.h"
#include "game/ui/GunRoomPanel.h"
#include "game/ui/LevelStatsBadgePanel.h"
#include "game/ui/LevelStatsPanel.h"
#include "game/ui/PraisedLevelPassedPanel.h"
#include "game/ui/RewardVariants.h"
#include "game/ui/UiSounds.h"
#include "game/world/BloodStain.h"
#include "game/world/CharacterVoice.h"
#include "game/world/HostageLook.h"
#include "game/world/HostageReactions.h"
#include "game/world/CharacterAnimation.h"
#include "game/world/EscapeOnZombieCloseBehaviour.h"
#include "game/world/GroundContacts.h"
#include "game/world/Healthbar.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLunge.h"
#include "game/world/ZombieLimb.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/DestroyBuilding.h"
#include "game/world/trucks/GhostTruck.h"
#include "game/world/trucks/Truck.h"
#include "game/world/trucks/TruckBreakable.h"
#include "game/world/trucks/TruckWheel.h"
#include "game/world/buildings/Floor.h"
#include "game/world/buildings/FloorJoint.h"
#include "game/world/props/BarrelBulletCollision.h"
#include "game/world/props/BridgeRoadBulletCollision.h"
#include "game/world/props/CarBulletCollision.h"
#include "game/world/props/CarExplosiveBulletCollision.h"
#include "game/world/props/DestructibleObject.h"
#include "game/world/props/Explosive.h"
#include "game/world/props/ImpactBehaviour.h"
#include "game/world/props/LimbBulletCollision.h"
#include "game/world/props/Money.h"
#include "game/world/props/MoneyBubble.h"
#include "game/world/props/OfficeCeilingPropBulletCollision.h"
#include "game/world/props/OfficeExplosivePropBulletCollision.h"
#include "game/world/props/OfficePropBulletCollision.h"
#include "game/world/props/OilStain.h"
#include "game/world/props/RoadBarricade.h"
#include "game/world/props/Sea.h"
#include "game/world/props/WedgeBulletCollisionAction.h"

namespace Brisklet {

namespace {

// The props that react to bullets and blasts (game/world/props).
void RegisterPropComponents(Engine::ComponentRegistry& registry) {
    // No header of this name is included above: the type arrives through one of the other
    // includes, as RoadBarricadeBlock does further down. An include that looks unused can
    // therefore still be what makes a line here compile.
    registry.Register<BulletCollisionAction>("BulletCollisionAction");
    registry.Register<BarrelBulletCollision>("BarrelBulletCollision");
    registry.Register<OfficeExplosivePropBulletCollision>("OfficeExplosivePropBulletCollision");
    registry.Register<OfficePropBulletCollision>("OfficePropBulletCollision");
    registry.Register<LimbBulletCollision>("LimbBulletCollision");
    registry.Register<OfficeCeilingPropBulletCollision>("OfficeCeilingPropBulletCollision");
    registry.Register<BridgeRoadBulletCollision>("BridgeRoadBulletCollision");
    registry.Register<WedgeBulletCollisionAction>("WedgeBulletCollisionAction");
    registry.Register<CarBulletCollision>("CarBulletCollision");
    registry.Register<CarExplosiveBulletCollision>("CarExplosiveBulletCollision");
    registry.Register<DestructibleObject>("DestructibleObject");
    // The bot reads the blast Radius of these and spares one that stands too near a living
    // hostage, treating it as a figure not to hit. It adds one metre to the radius: with a Radius
    // of 4, a hostage 4.9 m away protects the barrel and one 5 m away does not.
    registry.Register<Explosive>("Explosive");
    registry.Register<RoadBarricade>("RoadBarricade");
    registry.Register<RoadBarricadeBlock>("RoadBarricadeBlock");
    registry.Register<OilStain>("OilStain");
    registry.Register<MoneyBubble>("MoneyBubble");
    registry.Register<Money>("Money");
    registry.Register<ImpactBehaviour>("ImpactBehaviour");
    registry.Register<Sea>("Sea");
    // From here on the types come from the buildings and trucks folders, which lie beside props
    // under game/world.
    registry.Register<Floor>("Floor");
    registry.Register<FloorJoint>("FloorJoint");
    registry.Register<Building>("Building");
    registry.Register<DestroyBuilding>("DestroyBuilding");
    registry.Register<Truck>("Truck");
    registry.Register<TruckWheel>("TruckWheel");
    registry.Register<TruckBreakable>("TruckBreakable");
    registry.Register<GhostTruck>("GhostTruck");
}

}  // namespace

// Nothing is picked up by itself: a new component needs its header included and a line here or in
// RegisterPropComponents. The name is a plain string, so the compiler does not notice when it
// differs from the class. Renaming a class can leave the string alone and existing content still
// matches; changing the string means changing the content that uses it too.
void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    // The bot finds the player through GameManager::Instance() and accepts null there: with no
    // instance, or in any state but Playing, it drops its target and turns to the rewards and
    // screen buttons instead of aiming.
    registry.Register<GameManager>("GameManager");
    registry.Register<Intro>("Intro");
    registry.Register<Level>("Level");
    registry.Register<CarLevel>("CarLevel");
    registry.Register<CarStage>("CarStage");
    // The four area types have no headers of their own names, and CarAreas.h has no component of
    // its name in this list, so a search by file name will not lead from one to the other.
    registry.Register<CarStagePassArea>("CarStagePassArea");
    registry.Register<CarSpeedLimitArea>("CarSpeedLimitArea");
    registry.Register<CarStopArea>("CarStopArea");
    registry.Register<CarLevelWinArea>("CarLevelWinArea");
    registry.Register<CarImpact>("CarImpact");
    registry.Register<CarPlayPanel>("CarPlayPanel");
    registry.Register<HelicopterLevel>("HelicopterLevel");
    registry.Register<BalloonPathTracker>("BalloonPathTracker");
    registry.Register<CarHealthbar>("CarHealthbar");
    registry.Register<CarProgressBar>("CarProgressBar");
    registry.Register<CarLevelGameOverPanel>("CarLevelGameOverPanel");
    // A mode can sit on a level as an extension: the bot asks the current Level for a BunkerLevel
    // and, when it finds one, leaves its usual aiming for a separate routine.
    registry.Register<BunkerLevel>("BunkerLevel");
    registry.Register<Bunker>("Bunker");
    registry.Register<BunkerPlayPanel>("BunkerPlayPanel");
    registry.Register<PlayerController>("PlayerController");
    // Each kind of gun is entered as its own type, because the template argument fixes the class
    // that goes with a name: "Gun" and "SniperGun" are two entries, whatever the classes share.
    // Code that chooses between guns at run time, such as the bot, goes by the GunType field
    // instead of these names.
    registry.Register<Gun>("Gun");
    registry.Register<GunSounds>("GunSounds");
    registry.Register<CrosshairFeedback>("CrosshairFeedback");
    registry.Register<SniperGun>("SniperGun");
    registry.Register<Shotgun>("Shotgun");
    registry.Register<ShotgunChoke>("ShotgunChoke");
    registry.Register<Minigun>("Minigun");
    registry.Register<Bullet>("Bullet");
    registry.Register<RocketLauncherGun>("RocketLauncherGun");
    registry.Register<RocketBullet>("RocketBullet");
    registry.Register<AirStrikeGun>("AirStrikeGun");
    registry.Register<AirStrikeTarget>("AirStrikeTarget");
    registry.Register<AirStrikeBomb>("AirStrikeBomb");
    registry.Register<AirStrikeCrosshairPanel>("AirStrikeCrosshairPanel");
    registry.Register<CameraManager>("CameraManager");
    registry.Register<CrosshairPanel>("CrosshairPanel");
    registry.Register<SniperCrosshairPanel>("SniperCrosshairPanel");
    // The bot reads the list of guns from the current panel and counts just the unlocked ones when
    // it works out which button to tap. With five unlocked guns, going from the second to the
    // fifth is three steps ahead or two back, so it takes the previous button, unless a button
    // offers the wanted gun directly.
    registry.Register<GunStatePanel>("GunStatePanel");
    registry.Register<GunButton>("GunButton");
    // The bot ranks zombies by the time left before they bite, less a tenth of a second for each
    // point of Damage. One without an agent counts as moving at 1 m/s: at 4 m from its goal with a
    // Damage of 5 it has 3 m to go, which gives 3 - 0.5 = 2.5 seconds.
    registry.Register<Zombie>("Zombie");
    registry.Register<ZombieLunge>("ZombieLunge");
    registry.Register<Hostage>("Hostage");
    registry.Register<HostageReactions>("HostageReactions");
    registry.Register<BloodStain>("BloodStain");
    // Both voices are separate entries although neither has a header of its own name above.
    registry.Register<ZombieVoice>("ZombieVoice");
    registry.Register<HostageVoice>("HostageVoice");
    registry.Register<HostageLook>("HostageLook");
    registry.Register<GuiManager>("GuiManager");
    registry.Register<MainMenuPanel>("MainMenuPanel");
    registry.Register<PlayPanel>("PlayPanel");
    registry.Register<LevelProgressBar>("LevelProgressBar");
    registry.Register<PinSlot>("PinSlot");
    registry.Register<Chest>("Chest");
    registry.Register<ChestOpenLevelPassedPanel>("ChestOpenLevelPassedPanel");
    registry.Register<GunUnlockLevelPassedPanel>("GunUnlockLevelPassedPanel");
    registry.Register<GunRoom>("GunRoom");
    registry.Register<GunSlot>("GunSlot");
    registry.Register<GunOnRack>("GunOnRack");
    registry.Register<Progressbar>("Progressbar");
    registry.Register<LevelPassedPanel>("LevelPassedPanel");
    registry.Register<GameoverPanel>("GameoverPanel");
    registry.Register<MainGameOverPanel>("MainGameOverPanel");
    registry.Register<CoinPanel>("CoinPanel");
    registry.Register<GuiLocalize>("GuiLocalize");
    registry.Register<SettingsPanel>("SettingsPanel");
    registry.Register<RateusPanel>("RateusPanel");
    registry.Register<ShopPanel>("ShopPanel");
    registry.Register<ShopManager>("ShopManager");
    registry.Register<ShopPanelCategory>("ShopPanelCategory");
    registry.Register<ShopPanelItem>("ShopPanelItem");
    registry.Register<ShopDummyRotator>("ShopDummyRotator");
    registry.Register<CustomizationManager>("CustomizationManager");
    registry.Register<GunRoomPanel>("GunRoomPanel");
    registry.Register<CoinsAnimation>("CoinsAnimation");
    // The row and the panel are registered separately, as are the badge and its panel below, so
    // each of the four can be named on its own.
    registry.Register<LevelStatsRow>("LevelStatsRow");
    registry.Register<LevelStatsPanel>("LevelStatsPanel");
    registry.Register<LevelStatsBadge>("LevelStatsBadge");
    registry.Register<LevelStatsBadgePanel>("LevelStatsBadgePanel");
    registry.Register<PraisedLevelPassedPanel>("PraisedLevelPassedPanel");
    // This type and the three Actual panels after it also lack headers of their own names; they
    // depend on the panel includes above.
    registry.Register<MainLevelPassedPanel>("MainLevelPassedPanel");
    registry.Register<ActualLightMainLevelPassedPanel>("ActualLightMainLevelPassedPanel");
    registry.Register<ActualSpinMainLevelPassedPanel>("ActualSpinMainLevelPassedPanel");
    registry.Register<ActualBonusLevelPassedPanel>("ActualBonusLevelPassedPanel");
    registry.Register<VibrationManager>("VibrationManager");
    registry.Register<AudioManager>("AudioManager");
    registry.Register<GameSound>("GameSound");
    registry.Register<UiSounds>("UiSounds");
    registry.Register<ConfettiManager>("ConfettiManager");
    // The bot looks for this component on a zombie's named limbs to pass over those already shot
    // off. A limb without it counts as still attached, so leaving the component off would let the
    // bot aim at a separated limb.
    registry.Register<ZombieLimb>("ZombieLimb");
    registry.Register<EscapeOnZombieCloseBehaviour>("EscapeOnZombieCloseBehaviour");
    // The include list has GroundContacts.h but no header called GroundTrigger.
    registry.Register<GroundTrigger>("GroundTrigger");
    registry.Register<Healthbar>("Healthbar");
    registry.Register<CharacterAnimation>("CharacterAnimation");
    // The prop list is private to this source file, so this call is the one way its types reach
    // the registry; without it barrels, buildings and trucks would have no entry.
    RegisterPropComponents(registry);
}

}  // namespace Brisklet
