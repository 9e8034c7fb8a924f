/*
 * Lists the buttons that can be tapped now as JSON for the page's JavaScript. ExposeButtons keeps
 * the app and the page in two file-wide pointers and installs Module.buttons. A call of that
 * enters BriskletButtons, which has ButtonsJson walk the scene afresh, and the JavaScript then
 * adds the canvas's place on the page to the result. ExposeButtons must run before
 * BriskletButtons, which reads through both pointers.
 */
#include "engine/render/web/ButtonReport.h"

#include <emscripten.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"

namespace Engine::Web {
namespace {

App* s_App = nullptr;
const WebPage* s_Page = nullptr;

// The rect's corners on the screen, in pixels from the bottom-left.
UiRect ScreenBounds(const RectTransform& rect) {
    const UiRect local = rect.Rect();
    // The limits start the wrong way round so that the first corner sets both. All four corners
    // are projected because under a rotation two opposite ones no longer bound the rect.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {local.Min, local.Max(), Vec2(local.Min.x, local.Max().y),
                              Vec2(local.Max().x, local.Min.y)}) {
        const Vec2 screen = LocalToScreenPoint(rect, corner);
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return {low, high - low};
}

std::string ButtonsJson() {
    nlohmann::json buttons = nlohmann::json::array();
    const UiRect screen{Vec2(0), Input::Of(*s_App).ScreenSize()};
    for (Object* root : s_App->GetScene().Roots())
        for (const Button* button : root->GetComponentsInChildren<Button>()) {
            const Object& object = button->GetObject();
            const auto* rect = object.GetComponent<RectTransform>();
            if (!rect || !button->Enabled() || !button->IsInteractable()) continue;
            const UiRect bounds = ScreenBounds(*rect);
            // The overlap with the screen decides only whether the button is listed; the reported
            // box is the whole one, even where it sticks out.
            const Vec2 shown = bounds.Intersect(screen).Size;
            if (shown.x <= 0 || shown.y <= 0) continue;
            // CSS pixels grow downwards from the top-left corner.
            const Vec2 topLeft = s_Page->ToCss({bounds.Min.x, bounds.Max().y});
            const Vec2 bottomRight = s_Page->ToCss({bounds.Max().x, bounds.Min.y});
            buttons.push_back({{"path", object.Path()},
                               {"left", topLeft.x},
                               {"top", topLeft.y},
                               {"width", bottomRight.x - topLeft.x},
                               {"height", bottomRight.y - topLeft.y}});
        }
    return buttons.dump();
}

}  // namespace

void ExposeButtons(App& app, const WebPage& page) {
    s_App = &app;
    s_Page = &page;
    // clang-format off
    EM_ASM({
        Module.buttons = () => {
            const place = Module.canvas.getBoundingClientRect();
            return JSON.parse(UTF8ToString(Module._BriskletButtons())).map((b) =>
                Object.assign(b, {left: b.left + place.left, top: b.top + place.top}));
        };
    });
    // clang-format on
}

}  // namespace Engine::Web

extern "C" EMSCRIPTEN_KEEPALIVE const char* BriskletButtons() {
    // Static, so the returned pointer stays valid after the return, until the next call replaces
    // the text; the JavaScript copies it at once.
    static std::string json;
    json = Engine::Web::ButtonsJson();
    return json.c_str();
}
