#pragma once
// The gun-unlock step's confirm screen, shown over the gun room once the new
// gun is revealed on its rack. Its button wakes and closes the room and lets
// the level-passed screen go on; the gun itself becomes usable when the next
// level starts, as its unlock level is reached then.
//
// Trace: "GunUnlockShown" (gun) when it appears.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class GunUnlockLevelPassedPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Button> EquipButton;
    // "NEW GUN: <name>"; optional.
    Engine::Handle<Engine::Text> GunText;

    static void Describe(Engine::ComponentType<GunUnlockLevelPassedPanel>& type);

    // Shows the screen for the gun that comes with the next level.
    void Show();
    void EquipClick();

protected:
    void OnCreate() override;

private:
    Engine::Subscription m_EquipClicked;
};

}  // namespace Brisklet
