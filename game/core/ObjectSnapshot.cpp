/*
 * Copies an object's local position, local rotation and active flag on construction and writes
 * them back on Restore, which leaves the snapshot unchanged and so can be called again. Scale is
 * not recorded.
 */
#include "game/core/ObjectSnapshot.h"

namespace Plumtide {

ObjectSnapshot::ObjectSnapshot(Engine::Object& target)
    : TargetObject(target),
      LocalPosition(target.GetTransform().LocalPosition()),
      LocalRotation(target.GetTransform().LocalRotation()),
      ActiveSelf(target.ActiveSelf()) {}

void ObjectSnapshot::Restore() const {
    Engine::Object* target = TargetObject.Get();
    if (!target) return;
    target->GetTransform().SetLocalPosition(LocalPosition);
    target->GetTransform().SetLocalRotation(LocalRotation);
    target->SetActive(ActiveSelf);
}

}  // namespace Plumtide
