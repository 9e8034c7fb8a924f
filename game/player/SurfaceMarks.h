#pragma once
// The mark a projectile leaves where it struck: a bullet hole or a scorch mark
// chosen by the tag of the surface, facing out of it and riding on the object
// it marks so the mark moves with it, at its own size whatever the scale of
// the surface.

#include "engine/core/Math.h"

namespace Engine {
class Object;
class Scene;
struct TemplateRef;
}  // namespace Engine

// One mark template per surface tag; unset ones leave no mark.
struct SurfaceMarkTemplates {
    const Engine::TemplateRef& Sand;
    const Engine::TemplateRef& Concrete;
    const Engine::TemplateRef& Metal;
    const Engine::TemplateRef& Soft;
    const Engine::TemplateRef& Wood;
};

// Spawns the mark of the first tag of `surface`, in the order Sand, Concrete,
// Metal, Soft, Wood, whose template is set, at `point` facing along `normal`.
// False when no mark fits.
bool SpawnSurfaceMark(Engine::Scene& scene, const SurfaceMarkTemplates& marks,
                      Engine::Object& surface, Engine::Vec3 point, Engine::Vec3 normal);
