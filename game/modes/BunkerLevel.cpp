/*
 * Runs a truck-defence level from intro to clean-up. Creation collects the trucks and the start
 * position, the level hooks fix the gun and place the player beside the followed truck, and the
 * first frame in the Playing state starts the intro sequence. Each playing frame then picks the
 * truck, moves the player with it and updates the strip, in that order, so a newly picked truck is
 * used at once. Destruction returns the player, which the game manager holds, to its defaults.
 */
#include "game/modes/BunkerLevel.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavAgent.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/modes/BunkerPlayPanel.h"
#include "game/player/CameraManager.h"
#include "game/player/CrosshairPanel.h"
#include "game/player/Gun.h"
#include "game/player/GunStatePanel.h"
#include "game/player/GunTypeNames.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"
#include "game/world/Zombie.h"
#include "game/world/trucks/Truck.h"

namespace Brisklet {

namespace {

PlayerController* Player() {
    GameManager* game = GameManager::Instance();
    return game ? game->Player.Get() : nullptr;
}

// A time of 0 makes a hard cut, a positive time an eased blend.
void Blend(Engine::VirtualCamera* camera, float seconds) {
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->ChangeCameraWithBlend(
            camera, seconds, seconds > 0 ? Engine::BlendStyle::EaseInOut : Engine::BlendStyle::Cut);
}

void SwitchCrosshairCamera(PlayerController& player, bool on) {
    if (player.CrosshairCamera) player.CrosshairCamera->SetEnabled(on);
}

void HideEveryCrosshairPanel(const PlayerController& player) {
    GuiManager* gui = GuiManager::Instance();
    if (!gui) return;
    for (::Gun* gun : player.GetGuns())
        if (gun) gui->CloseCrosshairPanel(gun->Crosshair.Get());
}

}  // namespace

void BunkerLevel::Describe(Engine::ComponentType<BunkerLevel>& type) {
    type.Field("Truck", &BunkerLevel::Truck)
        .Field("Bunker", &BunkerLevel::Bunker)
        .Field("Man", &BunkerLevel::Man)
        .EnumField("SelectedGunType", &BunkerLevel::SelectedGunType, GunTypeNames())
        .Field("CinematicCam1", &BunkerLevel::CinematicCam1)
        .Field("CinematicCam2", &BunkerLevel::CinematicCam2)
        .Field("ScopeCam", &BunkerLevel::ScopeCam)
        .Field("ReloadCam", &BunkerLevel::ReloadCam)
        .Field("CarCamPosition", &BunkerLevel::CarCamPosition)
        .Field("CarCamRotation", &BunkerLevel::CarCamRotation)
        .Field("Gun", &BunkerLevel::Gun);
}

void BunkerLevel::OnCreate() {
    // Taken once from the first followed truck; the strip keeps measuring from here after Retarget
    // changes Truck.
    if (Truck) _truckStartPosition = Truck->GetTransform().Position();
    for (::Truck* truck : GetObject().GetComponentsInChildren<::Truck>(true))
        m_Trucks.emplace_back(truck);
}

void BunkerLevel::OnStart() {
    GuiManager* gui = GuiManager::Instance();
    // Without the panel the level still plays, as UpdateProgress checks the handle before drawing.
    if (!gui || !gui->BunkerPlayPanel) return;
    _bunkerPanel = gui->BunkerPlayPanel->GetComponent<BunkerPlayPanel>();
    if (_bunkerPanel) _bunkerPanel->Load(*this);
}

void BunkerLevel::OnLevelStarting(Level& /*level*/) {
    PlayerController* player = Player();
    if (!player) return;
    HideEveryCrosshairPanel(*player);
    player->SelectGun(SelectedGunType);
    // The level's gun also becomes the saved selection, written before the gun panel reloads.
    Registry::SetSelectedGun(SelectedGunType);
    Registry::Save();
    if (GunStatePanel* panel = GunStatePanel::Current()) panel->LoadGuns();
}

void BunkerLevel::OnLevelStarted(Level& level) {
    // The riders are carried by the trucks, not walked.
    for (const auto& zombie : level.Zombies) {
        if (!zombie) continue;
        zombie->IsSleeping = true;
        if (zombie->Agent) zombie->Agent->SetEnabled(false);
    }
    if (PlayerController* player = Player(); player && Truck) {
        // The full offset is applied just here; FollowTruck later changes z alone.
        player->GetTransform().SetPosition(Truck->GetTransform().Position() + CarCamPosition);
        player->GetTransform().SetEulerAngles(CarCamRotation);
    }
    Blend(CinematicCam1.Get(), 0);
}

void BunkerLevel::OnFrame() {
    const GameManager* game = GameManager::Instance();
    if (!game || game->GameState() != GameState::Playing) return;
    // The intro waits for the Playing state, and the flag keeps later frames from starting it
    // again.
    if (!_isUpdateCalledOnce) {
        _isUpdateCalledOnce = true;
        StartSequence(Intro());
    }
    Retarget();
    FollowTruck();
    UpdateProgress();
}

Engine::Sequence BunkerLevel::Intro() {
    if (PlayerController* player = Player()) {
        player->IsSleeping = true;
        SwitchCrosshairCamera(*player, true);
    }
    Blend(CinematicCam1.Get(), 0);
    // The cut just before gives this 1 s blend a fixed starting view, whatever camera was live.
    Blend(CinematicCam2.Get(), IntroBlendSeconds);
    co_await Engine::WaitForSeconds(IntroStepSeconds);
    // The 0.9 s blend fits inside the 1 s wait after it, so the view has settled when the
    // crosshair opens, 2 s after the intro began.
    Blend(ScopeCam.Get(), ScopeBlendSeconds);
    co_await Engine::WaitForSeconds(IntroStepSeconds);
    if (GameManager* game = GameManager::Instance()) game->OpenCrosshairBunker();
    GetApp().GetTrace().Write("ScopeOpened");
    // Looked up again, since a raw pointer taken before the waits may no longer be valid after
    // them.
    if (PlayerController* player = Player()) {
        Blend(player->PlayerCamera.Get(), 0);
        SwitchCrosshairCamera(*player, false);
        player->IsSleeping = false;
    }
}

void BunkerLevel::Retarget() {
    // A truck is kept while it is intact and has living riders, even if another one is nearer.
    if (Truck && !Truck->IsDead() && !Truck->IsAllZombiesDead()) return;
    const PlayerController* player = Player();
    if (!player) return;
    const float playerZ = player->GetTransform().Position().z;
    ::Truck* nearest = nullptr;
    float nearestGap = 0;
    for (const auto& truck : m_Trucks) {
        if (!truck || truck->IsDead() || truck->IsAllZombiesDead()) continue;
        // Measured along z from the player, not from the old truck. With the player at z 10 and
        // trucks at z 4 and z 17 the gaps are 6 and 7, so the first is taken.
        const float gap = std::abs(truck->GetTransform().Position().z - playerZ);
        // Ties keep the earlier truck.
        if (!nearest || gap < nearestGap) {
            nearest = truck.Get();
            nearestGap = gap;
        }
    }
    // With no running truck left, the last one stays followed.
    if (!nearest) return;
    Truck = nearest;
    GetApp().GetTrace().Write("TruckFollowed", {{"truck", nearest->GetObject().Name()}});
}

void BunkerLevel::FollowTruck() {
    PlayerController* player = Player();
    if (!player || !Truck) return;
    Engine::Vec3 position = player->GetTransform().Position();
    // With the truck at z 40 and an offset of -6 the player stands at z 34; x and y keep their
    // values from the level's start.
    position.z = Truck->GetTransform().Position().z + CarCamPosition.z;
    player->GetTransform().SetPosition(position);
}

void BunkerLevel::UpdateProgress() {
    if (!_bunkerPanel || !Truck || !Bunker) return;
    // Both lengths are straight lines from the same start point: a truck 30 away from it with the
    // bunker at 120 fills a quarter of the strip.
    _bunkerPanel->UpdateFill(glm::distance(_truckStartPosition, Truck->GetTransform().Position()),
                             glm::distance(_truckStartPosition, Bunker->GetTransform().Position()));
}

void BunkerLevel::TruckReachedBunker(const ::Truck* truck) {
    GameManager* game = GameManager::Instance();
    // Arrivals outside the Playing state are ignored, so a truck rolling in once the level is
    // decided changes nothing.
    if (!game || game->GameState() != GameState::Playing) return;
    GetApp().GetTrace().Write("BunkerReached", {{"truck", truck ? truck->GetObject().Name() : ""}});
    game->GameOver(GameOverReason::ZombiesReachedShelter);
}

void BunkerLevel::OnDestroy() {
    if (PlayerController* player = Player()) {
        // The player is not part of the level, so the pose, camera and crosshair panels changed
        // for this mode have to be put back here.
        player->GetTransform().SetPosition(player->DefaultPosition);
        player->GetTransform().SetRotation(player->DefaultRotation);
        SwitchCrosshairCamera(*player, false);
        HideEveryCrosshairPanel(*player);
    }
    // The GUI may already be gone when the whole game closes, hence the check before touching its
    // panel.
    if (_bunkerPanel && GuiManager::Instance()) _bunkerPanel->Clear();
}

}  // namespace Brisklet
