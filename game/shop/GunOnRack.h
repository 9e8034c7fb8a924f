#pragma once
// A gun's model on the gun-room rack: its renderers (which take the
// transparent material while the gun is locked), its root, optional holders,
// and the placement remembered at creation so that a reveal can be undone.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class GunOnRack : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::MeshRenderer>> GunRenderers;
    Engine::Handle<Engine::Object> GunParent;
    Engine::Handle<Engine::Object> Holders;
    std::string TransparentMaterial = "GunGhost";

    static void Describe(Engine::ComponentType<GunOnRack>& type);

    // Holders and gun root back where they were made, the gun on the default layer.
    void ClearTransforms();
    // Every renderer in one material.
    void SetMaterial(const std::string& material);
    // Every renderer in the material it was authored with.
    void RestoreMaterials();

protected:
    void OnCreate() override;

private:
    Engine::Vec3 _holdersPosition{0};
    Engine::Vec3 _gunPosition{0};
    Engine::Quat _gunRotation{1, 0, 0, 0};
    std::vector<std::string> _materials;
};

}  // namespace Brisklet
