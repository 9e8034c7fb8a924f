#pragma once
// The sounds of handling a gun, authored on the gun's object beside its Gun:
// the reload, the click of a shot at an empty magazine and the rattle of taking
// the gun up. The shot itself is the gun's muzzle effect's.

#include <string>

#include "engine/core/Component.h"

namespace Engine {
template <class T>
class ComponentType;
}

class Gun;

namespace Brisklet {

class GunSounds : public Engine::Component {
public:
    std::string ReloadClip;
    std::string EmptyClip;
    std::string SwitchClip;

    static void Describe(Engine::ComponentType<GunSounds>& type);

    // Plays that clip of the gun's sounds, when the gun has them.
    static void Play(const Gun& gun, std::string GunSounds::*clip);
};

}  // namespace Brisklet
