/*
 * Lets an input script press interface buttons by their place in the scene. The registered handler
 * takes the path from the script line and passes it to ClickButtonAt, which clicks or logs why it
 * could not.
 */
#include "engine/ui/UiScriptActions.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonActionCheck.h"

namespace Engine {
namespace {

void ClickButtonAt(App& app, std::string_view path) {
    Object* object = app.GetScene().FindByPath(path);
    const char* problem = nullptr;
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    // The tests run from the outside in and Click comes last, so a failed lookup, an inactive
    // object or a disabled button never reaches it.
    if (!object) {
        problem = "no object there";
    } else if (!object->ActiveInHierarchy()) {
        problem = "the object is inactive";
    } else if (!button || !button->Enabled()) {
        problem = "no enabled button there";
    } else if (!button->Click()) {
        problem = "the button is not interactable";
    }
    if (problem) Log::Warning("button action '{}': {}", path, problem);
}

}  // namespace

void RegisterUiScriptActions(InputScript& script) {
    script.SetHandler("button", ValidateButtonAction, [](App& app, const ScriptAction& action) {
        // The temporary string outlives the call, so the view taken of it stays valid.
        ClickButtonAt(app, action.Line["path"].get<std::string>());
    });
}

}  // namespace Engine
