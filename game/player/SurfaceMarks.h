#pragma once
// The mark a projectile leaves where it struck: a bullet hole or a scorch mark
// chosen by the tag of the surface, facing out of it and riding on the object
// it marks so the mark moves with it, at its own size whatever the scale of
// the surface.

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

// One mark template per surface tag; unset ones leave no mark.
struct SurfaceMarkTemplates {
    const Engine::TemplateRef& Sand;
    const Engine::TemplateRef& Concrete;
    const Engine::TemplateRef& Metal;
    const Engine::TemplateRef& Soft;
    const Engine::TemplateRef& Wood;
};

// A projectile's five authored mark fields, "ConcreteBulletHole" and the rest.
// Fields a base class declares count as the described class's own.
template <class T>
void DescribeSurfaceMarks(Engine::ComponentType<T>& type) {
    using Member = Engine::TemplateRef T::*;
    type.Field("ConcreteBulletHole", static_cast<Member>(&T::ConcreteBulletHole))
        .Field("MetalBulletHole", static_cast<Member>(&T::MetalBulletHole))
        .Field("WoodBulletHole", static_cast<Member>(&T::WoodBulletHole))
        .Field("SandBulletHole", static_cast<Member>(&T::SandBulletHole))
        .Field("SoftBulletHole", static_cast<Member>(&T::SoftBulletHole));
}
template <class T>
SurfaceMarkTemplates SurfaceMarksOf(const T& projectile) {
    return {projectile.SandBulletHole, projectile.ConcreteBulletHole, projectile.MetalBulletHole,
            projectile.SoftBulletHole, projectile.WoodBulletHole};
}

// Spawns the mark of the first tag of `surface`, in the order Sand, Concrete,
// Metal, Soft, Wood, whose template is set, at `point` facing along `normal`.
// False when no mark fits.
bool SpawnSurfaceMark(Engine::Scene& scene, const SurfaceMarkTemplates& marks,
                      Engine::Object& surface, Engine::Vec3 point, Engine::Vec3 normal);
