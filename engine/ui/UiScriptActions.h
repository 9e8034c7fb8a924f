#pragma once
// Script actions of the user interface:
//   {"frame":N,"action":"button","path":"Canvas/MainMenu/StartButton"}
// clicks the button on the object at that path (its root's name first, then the
// names down from it) in frame N, as a tap on it would. A path that names
// nothing, an inactive object, an object without a button or a button that is
// not interactable is logged as a warning and clicks nothing.

namespace Engine {

class InputScript;

void RegisterUiScriptActions(InputScript& script);

}  // namespace Engine
