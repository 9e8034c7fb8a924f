#pragma once
// Places its element, a direct child of a screen-space canvas, in the screen's
// safe area (Ui::SafeArea) instead of the whole canvas: its anchors and
// offsets are read against the safe area, so a top bar stays clear of a notch
// and a bottom bar of the home indicator. Elsewhere it changes nothing.

#include "engine/core/Component.h"

namespace Engine {

class SafeArea final : public Component {};

}  // namespace Engine
