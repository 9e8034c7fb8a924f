#pragma once
// The play screen's gun widget: the current gun's bullet count and two buttons
// that switch to the previous or next unlocked gun (guns ordered by unlock level).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/player/GunButton.h"

namespace Engine {
class Image;
class Text;
template <class T>
class ComponentType;
}  // namespace Engine

class Gun;

namespace Brisklet {

class Level;
class PlayerController;

class GunStatePanel : public Engine::Component {
public:
    Engine::Handle<Engine::Image> BulletImageBackground;
    Engine::Handle<Engine::Text> BulletText;
    Engine::Handle<Engine::Object> GunsParent;
    Engine::Handle<GunButton> PreviousButton;
    Engine::Handle<GunButton> NextButton;

    static void Describe(Engine::ComponentType<GunStatePanel>& type);
    // The GUI manager's panel; none without one.
    static GunStatePanel* Current();

    Level* CurrentLevel() const;
    PlayerController* Player() const;
    // The player's guns by unlock level (ties in gun order), cached on first use.
    const std::vector<Engine::Handle<::Gun>>& Guns();

    void Load();
    void UpdateBullets();
    void LoadGuns();
    void HideGuns();
    void ShowGuns();
    // Pulses the bullet counter: a shot with an empty magazine.
    void ShakeBulletIcon();
    void OnGunButtonClicked(GunButton& button);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowBullets(const ::Gun& gun);

    Engine::TweenHandle _fontTween;
    std::vector<Engine::Handle<::Gun>> _guns;
    bool m_GunsCached = false;
    Engine::Subscription m_ShotSubscription;
    std::vector<Engine::Subscription> m_ClickSubscriptions;
};

}  // namespace Brisklet
