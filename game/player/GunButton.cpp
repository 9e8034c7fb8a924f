/*
 * Keeps a handle to the gun on offer and mirrors it on screen: assigning a gun shows its icon and
 * activates the button's object, while clearing drops the gun and deactivates that object, so a
 * visible button normally has a gun.
 */
#include "game/player/GunButton.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/player/Gun.h"

namespace Brisklet {

void GunButton::Describe(Engine::ComponentType<GunButton>& type) {
    type.Field("Image", &GunButton::Image)
        .EnumField("GunButtonType", &GunButton::GunButtonType,
                   {{"Previous", GunButtonType::Previous}, {"Next", GunButtonType::Next}});
}

::Gun* GunButton::Gun() const {
    return m_Gun.Get();
}

void GunButton::AssignGun(::Gun& gun) {
    m_Gun = &gun;
    if (Image) Image->Sprite = gun.GunIcon;
    GetObject().SetActive(true);
}

void GunButton::Clear() {
    m_Gun = nullptr;
    GetObject().SetActive(false);
}

}  // namespace Brisklet
