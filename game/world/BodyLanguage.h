#pragma once
// A character's visible body posed on top of its animation, for reactions
// that are only to be seen: each limb's meshes (the parts without a body or
// a collider of their own) turn about the limb's joint and lean with the
// torso about the hips, while the limbs themselves, and so everything shots
// and physics meet, stay where the animation put them. Posed afresh every
// frame from the meshes' authored places; Rest puts them back.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class Object;
}

class BodyLanguage {
public:
    enum class Part { Torso, Head, ArmLeft, ArmRight, LegLeft, LegRight };

    // The meshes under the character's limbs (children named after the Parts).
    void Collect(Engine::Object& character);

    // The pose of one frame, angles in degrees about the character's right
    // axis (positive leans forward), and a shift along its forward axis.
    struct Pose {
        float Lean = 0;     // the torso, head and arms about the hips
        float Head = 0;     // the head about the neck
        float Arms = 0;     // each arm about its shoulder
        float Forward = 0;  // metres, the whole body
    };
    void Apply(const Engine::Object& character, const Pose& pose);
    void Rest();

private:
    struct Mesh {
        Part Of;
        Engine::Handle<Engine::Object> Object;
        Engine::Vec3 Position;
        Engine::Quat Rotation;
    };
    std::vector<Mesh> m_Meshes;
    Engine::Handle<Engine::Object> m_Torso;
    bool m_Posed = false;
};
