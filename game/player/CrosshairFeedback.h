#pragma once
// What the crosshair tells the player of each shot, over the middle of the
// screen: the crosshair kicks (the sniper's scope kicks by itself), a glow
// stands in for the muzzle flash while the zoom hides the gun, and a marker
// answers a bullet that struck a zombie: HitColor for a hit, KillColor for a
// kill, HeadshotColor and the callout for a shot through the head, each with
// its sound. Timed in real time, so slow motion does not hold them up.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
template <class T>
class ComponentType;
class Image;
class Object;
}  // namespace Engine

class Gun;
class Zombie;
class ZombieLimb;

namespace Brisklet {

class Level;

class CrosshairFeedback : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Marker;
    Engine::Color HitColor{1, 1, 1, 1};
    Engine::Color KillColor{1, 0.25f, 0.2f, 1};
    Engine::Color HeadshotColor{1, 0.8f, 0.15f, 1};
    Engine::Handle<Engine::Object> Callout;
    Engine::Handle<Engine::Image> Flash;
    std::string HitClip;
    std::string KillClip;
    std::string HeadshotClip;

    static constexpr float MarkerSeconds = 0.15f;
    static constexpr float KillMarkerSeconds = 0.35f;
    static constexpr float CalloutSeconds = 0.9f;
    static constexpr float FlashSeconds = 0.06f;
    static constexpr float KickSeconds = 0.12f;
    static constexpr float KickScale = 1.3f;

    static void Describe(Engine::ComponentType<CrosshairFeedback>& type);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Follow(Level* level);
    void OnShot(Gun& gun);
    void OnHit(Zombie& zombie, ZombieLimb& limb);
    void Show(Engine::Object* object, float& timer, float seconds);

    Engine::Handle<Level> m_Level;
    std::vector<Engine::Subscription> m_Hits;
    Engine::Subscription m_Shots;
    Engine::Handle<Engine::Object> m_Kicked;
    float m_Kick = 0;
    float m_MarkerLeft = 0;
    float m_CalloutLeft = 0;
    float m_FlashLeft = 0;
};

}  // namespace Brisklet
