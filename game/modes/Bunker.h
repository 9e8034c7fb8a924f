#pragma once
// The trigger volume at the bunker: any truck collider that reaches it loses
// the level.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Collider;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class BunkerLevel;

class Bunker : public Engine::Component {
public:
    static void Describe(Engine::ComponentType<Bunker>& type);

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Handle<BunkerLevel> _bunkerLevel;
};

}  // namespace Brisklet
