#pragma once
// A place's sky and haze, authored on a level (or any object of the scene):
// the sky fades from Horizon to Zenith above the horizon, and the fog closes
// in towards FogColour between FogStart and FogEnd. The first enabled Sky in
// the scene replaces the render settings' colours and distances; whether fog
// is drawn at all stays with the settings (game code turns it off).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

template <class T>
class ComponentType;

class Sky final : public Component {
public:
    Color Zenith = SkySettings{}.Zenith;
    Color Horizon = SkySettings{}.Horizon;
    Color FogColour = FogSettings{}.Colour;
    float FogStart = FogSettings{}.Start;
    float FogEnd = FogSettings{}.End;

    static void Describe(ComponentType<Sky>& type);
};

}  // namespace Engine
