#pragma once
// The authored fields of the rocket and the air strike's bomb.

#include "engine/content/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/RocketBullet.h"

template <class R>
void RocketBullet::Describe(Engine::ComponentType<R>& type) {
    DescribeProjectile(type);
    // Members of the base, seen as members of R.
    const auto own = []<class V>(V RocketBullet::*member) { return static_cast<V R::*>(member); };
    type.Field("Radius", own(&RocketBullet::Radius))
        .Field("Renderer", own(&RocketBullet::Renderer))
        .Field("Trail", own(&RocketBullet::Trail));
}
