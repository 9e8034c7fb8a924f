/*
 * Binds the sun's fields to their authored names and reads its direction from the object's
 * transform, so no direction is stored.
 */
#include "engine/render/Light.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace Engine {

void Light::Describe(ComponentType<Light>& type) {
    type.Field("Color", &Light::Colour)
        .Field("Intensity", &Light::Intensity)
        .EnumField("Shadows", &Light::Shadows,
                   {{"None", LightShadows::None}, {"Soft", LightShadows::Soft}});
}

Vec3 Light::Direction() const {
    return GetTransform().Forward();
}

}  // namespace Engine
