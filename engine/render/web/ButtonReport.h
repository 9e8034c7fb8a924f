#pragma once
// For the browser test: the buttons a player could tap now, with where they
// sit on the page, as Module.buttons() (a JSON array of {path, left, top,
// width, height} in CSS pixels from the page's top-left). A button counts when
// it is active, enabled, interactable and at least partly on the screen.

#include "engine/core/App.h"
#include "engine/render/web/WebPage.h"

namespace Engine::Web {

// Both must outlive the page.
void ExposeButtons(App& app, const WebPage& page);

}  // namespace Engine::Web
