// The level's share of the road barricades: when one falls, the navigation is
// rebuilt around what is left of it.

#include "engine/core/App.h"
#include "engine/core/Timers.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavSurface.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/world/props/RoadBarricade.h"

namespace Brisklet {

namespace {
// Time for the knocked-out blocks to come to rest before the mesh is made of them.
constexpr double SettleSeconds = 1.5;
}  // namespace

void Level::WatchBarricades() {
    for (RoadBarricade* barricade : GetObject().GetComponentsInChildren<RoadBarricade>())
        m_BarricadeFalls.push_back(barricade->OnBroken.Subscribe([this](RoadBarricade& fallen) {
            GetApp().Timers().Schedule(SettleSeconds, [self = Engine::Handle<Level>(this),
                                                       name = fallen.GetObject().Name()] {
                if (Level* level = self.Get()) level->RebuildNavigation(name);
            });
        }));
}

void Level::RebuildNavigation(const std::string& barricade) {
    GameManager* game = GameManager::Instance();
    Engine::NavSurface* surface = game ? game->NavigationSurface.Get() : nullptr;
    if (!surface) return;
    // Built over the next frames, so that the fall holds no frame up.
    surface->BuildOverFrames([self = Engine::Handle<Level>(this), barricade] {
        if (Level* level = self.Get())
            level->GetApp().GetTrace().Write("NavigationRebuilt", {{"object", barricade}});
    });
}

}  // namespace Brisklet
