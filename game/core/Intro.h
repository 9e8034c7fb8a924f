#pragma once
// The intro scene's component: starts the analytics service and the remote
// configuration and brings up the ad service before the game scene loads, with
// the account values the build is configured with (the ads settings file). The
// game scene asks for the same, so it also works when started without the
// intro; the service itself ignores every initialisation after the first.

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
