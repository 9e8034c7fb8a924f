#pragma once
// A projectile's glowing streak. Its object, a child of the projectile with a
// long box mesh, is stretched each frame from the projectile back towards the
// point it left from (StartOffset from the projectile's first placement, in
// the projectile's own axes), at most Length metres. Starting beside the line
// of sight, as a gun is held, the streak shows as a line running into the aim
// rather than as a dot on it, through a zoomed view too.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class ComponentType;

class Tracer final : public Component {
public:
    Vec3 StartOffset{0};
    float Length = 10;  // metres
    float Width = 0.01f;

    static void Describe(ComponentType<Tracer>& type);

private:
    void OnStart() override;
    void OnLateFrame() override;

    Vec3 m_Start{0};
};

}  // namespace Engine
