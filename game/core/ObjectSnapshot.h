#pragma once
// The pose of one object taken once and put back later; guns use it to show the
// parts their reload animation moves in their rest pose again.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Plumtide {

class ObjectSnapshot {
public:
    explicit ObjectSnapshot(Engine::Object& target);

    // Puts the recorded pose and active flag back, if the object still exists.
    void Restore() const;

    Engine::Handle<Engine::Object> TargetObject;
    Engine::Vec3 LocalPosition;
    Engine::Quat LocalRotation;
    bool ActiveSelf;
};

}  // namespace Plumtide
