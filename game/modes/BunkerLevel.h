#pragma once
// The bunker mode: zombie trucks drive at the player's bunker and the player
// stops them through a scope with one fixed gun. After a 2 s intro through the
// cinematic cameras the scope opens by itself; the player then keeps level
// with the truck it follows (the nearest one still running), the play screen's
// strip shows how far that truck has come, and a truck reaching the bunker
// loses the level. The win is the level's own: every rider dead.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/levels/LevelExtension.h"
#include "game/modes/BunkerPlayPanel.h"
#include "game/player/GunType.h"

class Gun;
class Truck;

namespace Engine {
class VirtualCamera;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class BunkerLevel : public LevelExtension {
public:
    static constexpr float IntroBlendSeconds = 1;
    static constexpr float ScopeBlendSeconds = 0.9f;
    static constexpr float IntroStepSeconds = 1;

    // The truck being followed (changes during play).
    Engine::Handle<::Truck> Truck;
    // The end of the progress strip.
    Engine::Handle<Engine::Object> Bunker;
    // A figure hidden when the first animated reload starts.
    Engine::Handle<Engine::Object> Man;
    ::GunType SelectedGunType = ::GunType::Sniper;
    Engine::Handle<Engine::VirtualCamera> CinematicCam1;
    Engine::Handle<Engine::VirtualCamera> CinematicCam2;
    Engine::Handle<Engine::VirtualCamera> ScopeCam;
    Engine::Handle<Engine::VirtualCamera> ReloadCam;
    // The player's offset from the followed truck, and its orientation (Euler degrees).
    Engine::Vec3 CarCamPosition{0};
    Engine::Vec3 CarCamRotation{0};
    // The bunker gun model whose reload animation the reload plays.
    Engine::Handle<::Gun> Gun;

    static void Describe(Engine::ComponentType<BunkerLevel>& type);

    BunkerPlayPanel* BunkerPanel() const { return _bunkerPanel.Get(); }
    const std::vector<Engine::Handle<::Truck>>& Trucks() const { return m_Trucks; }
    // Loses the level; `truck` (may be none) is the one that got there.
    void TruckReachedBunker(const ::Truck* truck);

    void OnLevelStarting(Level& level) override;
    void OnLevelStarted(Level& level) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Engine::Sequence Intro();
    void Retarget();
    void FollowTruck();
    void UpdateProgress();

    Engine::Handle<BunkerPlayPanel> _bunkerPanel;
    bool _isUpdateCalledOnce = false;
    Engine::Vec3 _truckStartPosition{0};
    std::vector<Engine::Handle<::Truck>> m_Trucks;
};

}  // namespace Brisklet
