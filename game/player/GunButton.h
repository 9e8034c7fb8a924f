#pragma once
// One of the two gun buttons of the gun state panel: shows the icon of the gun
// it would switch to, or hides itself when there is none.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Image;
template <class T>
class ComponentType;
}  // namespace Engine

class Gun;

namespace Brisklet {

enum class GunButtonType : int32_t { Previous = 0, Next = 1 };

class GunButton : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Image;
    Brisklet::GunButtonType GunButtonType = Brisklet::GunButtonType::Previous;

    static void Describe(Engine::ComponentType<GunButton>& type);

    ::Gun* Gun() const;
    void AssignGun(::Gun& gun);
    void Clear();

private:
    Engine::Handle<::Gun> m_Gun;
};

}  // namespace Brisklet
