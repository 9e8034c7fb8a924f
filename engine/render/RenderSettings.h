#pragma once
// How the world looks as a whole: distance fog, the ambient light that fills
// shadows, the sky and the colour behind everything. Game code switches the fog
// (off on bunker levels); a Sky component (Sky.h) authors the colours of a place;
// the front end only reads these.

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace Engine {

struct FogSettings {
    bool Enabled = true;
    Color Colour{0.72f, 0.8f, 0.88f, 1.0f};
    float Start = 25;  // metres from the camera where fog begins
    float End = 110;   // and where it hides everything
};

// The sky's colour straight up and at the horizon; below the horizon it stays
// the horizon's.
struct SkySettings {
    Color Zenith{0.42f, 0.6f, 0.84f, 1.0f};
    Color Horizon{0.72f, 0.8f, 0.88f, 1.0f};
};

class RenderSettings final : public Module {
public:
    // Finds the App's settings, installing defaults on first use.
    static RenderSettings& Of(App& app);

    FogSettings Fog;
    SkySettings Sky;
    Color Ambient{0.42f, 0.45f, 0.5f, 1.0f};
    Color Clear{0.55f, 0.7f, 0.86f, 1.0f};
};

}  // namespace Engine
