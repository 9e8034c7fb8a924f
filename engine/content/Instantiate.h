#pragma once
// New object trees from templates and from live objects. Each call builds the
// whole tree, sets every field and resolves every reference inside one creation
// batch, so the creation hooks of the new components run, in CreationOrder and
// only on objects active in the hierarchy, before it returns.

#include "engine/content/Template.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Engine {

// From a template file (std::invalid_argument for a scene file). Without a pose
// the root takes the template's own, at the scene root or local to the parent;
// with one, the given world position and rotation.
Object& Instantiate(Scene& scene, const Template& source);
Object& Instantiate(Scene& scene, const Template& source, Object& parent);
Object& Instantiate(Scene& scene, const Template& source, Vec3 worldPosition, Quat worldRotation);
Object& Instantiate(Scene& scene, const Template& source, Vec3 worldPosition, Quat worldRotation,
                    Object* parent);

// Copies of a live object: name, activity, layer, tag, local placement, children
// and the authored fields of every registered component (others are left out,
// with a warning). Handles into the copied tree point at the copies; handles to
// anything outside are kept. Without a pose the copy is a root where the
// original stands, or under the parent at the original's local placement.
// Uses the registry of the app's Resources (std::logic_error when not installed).
Object& Instantiate(const Object& original);
Object& Instantiate(const Object& original, Object& parent);
Object& Instantiate(const Object& original, Vec3 worldPosition, Quat worldRotation);
Object& Instantiate(const Object& original, Vec3 worldPosition, Quat worldRotation, Object* parent);

// Every root of a scene file (or the one of a template file), in one batch.
void BuildScene(Scene& scene, const Template& sceneTemplate);

}  // namespace Engine
