#pragma once
// The intro scene's component: starts the analytics service and the remote
// configuration, brings up the ad service with the account values the build
// is configured with (the ads settings file), and sets the interface
// language, before the game scene loads. The game scene asks for the same, so
// it also works when started without the intro; the ad service itself
// ignores every initialisation after the first.

#include "engine/core/Component.h"

namespace Brisklet {

class Intro : public Engine::Component {
public:
    // Initialises the current ad service; without one it does nothing.
    static void InitAds();

protected:
    void OnCreate() override;
};

}  // namespace Brisklet
