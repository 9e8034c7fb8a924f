/*
 * Registers the user-interface component types with the given registry, each under a string that
 * matches its class name. A new component type needs its header included above and a Register call
 * here.
 */
#include "engine/ui/UiComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pager.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"

namespace Engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Mask>("Mask");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Button>("Button");
    // Like HitArea and SafeArea below, this class declares no Describe function, unlike Canvas and
    // RectTransform, which list their fields in one.
    registry.Register<PointerEvents>("PointerEvents");
    registry.Register<HitArea>("HitArea");
    registry.Register<GridLayout>("GridLayout");
    registry.Register<Pager>("Pager");
    registry.Register<SafeArea>("SafeArea");
}

}  // namespace Engine
