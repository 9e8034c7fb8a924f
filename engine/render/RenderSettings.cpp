/*
 * Looks the settings module up in the App and installs one when there is none.
 */
#include "engine/render/RenderSettings.h"

namespace Engine {

RenderSettings& RenderSettings::Of(App& app) {
    if (RenderSettings* settings = app.FindModule<RenderSettings>()) return *settings;
    return app.Install(std::make_unique<RenderSettings>());
}

}  // namespace Engine
