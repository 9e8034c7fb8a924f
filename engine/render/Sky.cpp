/*
 * Binds Sky's colours and fog distances to field names, each string spelt like the member it sets.
 */
#include "engine/render/Sky.h"

#include "engine/content/ComponentRegistry.h"

namespace Engine {

void Sky::Describe(ComponentType<Sky>& type) {
    type.Field("Zenith", &Sky::Zenith)
        .Field("Horizon", &Sky::Horizon)
        .Field("FogColour", &Sky::FogColour)
        .Field("FogStart", &Sky::FogStart)
        .Field("FogEnd", &Sky::FogEnd);
}

}  // namespace Engine
