/*
 * Plays a gun's handling sounds by looking up the sound component on the gun's own object at each
 * call.
 */
#include "game/player/GunSounds.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Audio.h"
#include "game/player/Gun.h"

namespace Brisklet {

void GunSounds::Describe(Engine::ComponentType<GunSounds>& type) {
    type.Field("ReloadClip", &GunSounds::ReloadClip)
        .Field("EmptyClip", &GunSounds::EmptyClip)
        .Field("SwitchClip", &GunSounds::SwitchClip);
}

// The caller picks the clip by member pointer, such as &GunSounds::EmptyClip; a missing component
// or empty name plays nothing.
void GunSounds::Play(const Gun& gun, std::string GunSounds::*clip) {
    const GunSounds* sounds = gun.GetObject().GetComponent<GunSounds>();
    if (sounds && !(sounds->*clip).empty()) Engine::Audio::Of(gun.GetApp()).Play(sounds->*clip);
}

}  // namespace Brisklet
