#pragma once
// The directional sun. It shines along its object's forward (+Z), so turning
// the object turns the light; the first enabled light on an active object is
// the one drawn.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class ComponentType;

enum class LightShadows { None, Soft };

class Light final : public Component {
public:
    Color Colour{1.0f, 0.96f, 0.88f, 1.0f};
    float Intensity = 1;
    LightShadows Shadows = LightShadows::Soft;

    static void Describe(ComponentType<Light>& type);

    // Unit direction the light travels in, world space.
    Vec3 Direction() const;
};

}  // namespace Engine
