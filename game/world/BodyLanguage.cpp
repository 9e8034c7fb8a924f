/*
 * Poses a character by moving only its visible meshes, leaving the limb objects themselves where
 * they are. Collect records the meshes and their rest placements, Apply sets a pose from those,
 * and Rest puts them back if a pose was applied.
 */
#include "game/world/BodyLanguage.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr std::array<std::pair<std::string_view, BodyLanguage::Part>, 6> Parts = {{
    {"Torso", BodyLanguage::Part::Torso},
    {"Head", BodyLanguage::Part::Head},
    {"ArmLeft", BodyLanguage::Part::ArmLeft},
    {"ArmRight", BodyLanguage::Part::ArmRight},
    {"LegLeft", BodyLanguage::Part::LegLeft},
    {"LegRight", BodyLanguage::Part::LegRight},
}};

// A mesh that carries a body or collider itself is left out, so posing does not move it.
bool OnlySeen(Engine::Object& object) {
    return object.GetComponent<Engine::MeshRenderer>() &&
           !object.GetComponent<Engine::Rigidbody>() && !object.GetComponent<Engine::Collider>();
}

// Turns a world placement by `turn` about `pivot`.
void TurnAbout(Engine::Vec3 pivot, Engine::Quat turn, Engine::Vec3& position,
               Engine::Quat& rotation) {
    // The offset from the pivot is turned, then added back: about (0, 1, 0), a quarter turn around
    // x takes (0, 2, 0) to (0, 1, 1).
    position = pivot + turn * (position - pivot);
    rotation = turn * rotation;
}

}  // namespace

// Takes the present local placements as the rest pose, so it has to run while the character is
// unposed. Limbs that are not found are skipped, and only direct children of a limb are
// considered.
void BodyLanguage::Collect(Engine::Object& character) {
    m_Meshes.clear();
    for (const auto& [name, part] : Parts) {
        Engine::Object* limb = character.Find(std::string(name));
        if (!limb) continue;
        if (part == Part::Torso) m_Torso = limb;
        for (Engine::Object* child : limb->Children())
            if (OnlySeen(*child))
                m_Meshes.push_back({part, child, child->GetTransform().LocalPosition(),
                                    child->GetTransform().LocalRotation()});
    }
}

void BodyLanguage::Apply(const Engine::Object& character, const Pose& pose) {
    const Engine::Transform& body = character.GetTransform();
    const Engine::Vec3 right = body.Right();
    const Engine::Vec3 shift = body.Forward() * pose.Forward;
    const auto turn = [&](float degrees) { return glm::angleAxis(glm::radians(degrees), right); };
    const Engine::Vec3 hips = m_Torso ? m_Torso->GetTransform().Position() : body.Position();
    for (Mesh& mesh : m_Meshes) {
        Engine::Object* object = mesh.Object.Get();
        if (!object || !object->Parent()) continue;
        Engine::Transform& transform = object->GetTransform();
        // Each call starts from the rest placement, so a pose repeated every frame does not add
        // up.
        transform.SetLocalPosition(mesh.Position);
        transform.SetLocalRotation(mesh.Rotation);
        Engine::Vec3 position = transform.Position();
        Engine::Quat rotation = transform.Rotation();
        // The limb object's position serves as the joint, the shoulder or neck the mesh turns
        // about.
        const Engine::Vec3 joint = object->Parent()->GetTransform().Position();
        const bool arm = mesh.Of == Part::ArmLeft || mesh.Of == Part::ArmRight;
        if (arm) TurnAbout(joint, turn(pose.Arms), position, rotation);
        if (mesh.Of == Part::Head) TurnAbout(joint, turn(pose.Head), position, rotation);
        // The lean comes after the joint's own turn, so arms and head are carried along with the
        // torso about the hips. Legs take no turn, only the forward shift below.
        if (arm || mesh.Of == Part::Head || mesh.Of == Part::Torso)
            TurnAbout(hips, turn(pose.Lean), position, rotation);
        // Written in world space, because the pivots and the body's axes above are world values
        // too.
        transform.SetPositionAndRotation(position + shift, rotation);
    }
    m_Posed = true;
}

void BodyLanguage::Rest() {
    // Without a pose since the last Rest, nothing is written to the transforms.
    if (!m_Posed) return;
    m_Posed = false;
    for (Mesh& mesh : m_Meshes)
        if (Engine::Object* object = mesh.Object.Get()) {
            object->GetTransform().SetLocalPosition(mesh.Position);
            object->GetTransform().SetLocalRotation(mesh.Rotation);
        }
}
