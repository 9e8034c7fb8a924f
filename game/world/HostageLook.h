#pragma once
// How a hostage is dressed, by its visual variant number (the number the shop's
// hostage skins go by): every renderer of the hostage drawn in ShirtMaterial,
// PantsMaterial or HairMaterial is repainted with the variant's entry of
// Shirts, Pants or Hair (the variant's number modulo each list's length), when
// the hostage is created, before any skin is put on.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
template <class T>
class ComponentType;
}

namespace Brisklet {

class HostageLook : public Engine::Component {
public:
    std::string ShirtMaterial;
    std::vector<std::string> Shirts;
    std::string PantsMaterial;
    std::vector<std::string> Pants;
    std::string HairMaterial;
    std::vector<std::string> Hair;

    static void Describe(Engine::ComponentType<HostageLook>& type);

protected:
    void OnCreate() override;
};

}  // namespace Brisklet
