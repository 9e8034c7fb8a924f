#pragma once
// How the world looks as a whole: distance fog, the ambient light that fills
// shadows, and the colour behind everything. Game code switches the fog (off on
// bunker levels); the front end only reads these.

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace Engine {

struct FogSettings {
    bool Enabled = true;
    Color Colour{0.72f, 0.8f, 0.88f, 1.0f};
    float Start = 25;  // metres from the camera where fog begins
    float End = 110;   // and where it hides everything
};

class RenderSettings final : public Module {
public:
    // Finds the App's settings, installing defaults on first use.
    static RenderSettings& Of(App& app);

    FogSettings Fog;
    Color Ambient{0.42f, 0.45f, 0.5f, 1.0f};
    Color Clear{0.55f, 0.7f, 0.86f, 1.0f};
};

}  // namespace Engine
