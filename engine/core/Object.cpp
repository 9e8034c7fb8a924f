/*
 * Keeps the object tree and the activity that flows down it. Each object is owned by exactly one
 * list, its parent's children or the scene's roots, and reparenting or reordering moves that
 * ownership from one place to another. Whether an object is active in the hierarchy is cached, and
 * the cache is refreshed from parent to child whenever a switch or a parent changes. Components
 * hang off objects, are registered with the scene, and are refreshed when that cached state flips.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scene.h"

namespace Engine {

Object::Object(Scene& scene, std::string name) : m_Scene(scene), m_Name(std::move(name)) {}

Object::~Object() {
    // All components are unregistered while all of them still exist. Clearing the lists by hand
    // then destroys components before children, with this object's other members still intact.
    for (auto& component : m_Components) m_Scene.Unregister(*component);
    m_Components.clear();
    m_Children.clear();
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount)
        throw std::invalid_argument("layer " + std::to_string(layer) + " of '" + Path() +
                                    "' is outside 0 to 31");
    if (layer == m_Layer) return;
    m_Layer = layer;
    m_Scene.NoteLayerChange();
}

void Object::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    PropagateActivity();
}

// Reads the parent's cached flag, so the parent must be up to date first. An unchanged result ends
// the walk, since the subtree depends on this flag alone: switching on a child of an inactive
// parent gives true && false, and nothing is refreshed.
void Object::PropagateActivity() {
    const bool active = m_ActiveSelf && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    // Hooks may add, remove or destroy things: walk snapshots through handles.
    const auto components = HandlesOf(m_Components);
    const auto children = HandlesOf(m_Children);
    // Whatever an earlier step destroyed or moved to another object is skipped.
    for (const auto& handle : components)
        if (Component* c = handle.Get(); c && c->m_Object == this) c->Refresh();
    for (const auto& handle : children)
        if (Object* child = handle.Get(); child && child->m_Parent == this)
            child->PropagateActivity();
}

// The answer follows m_Parent, so SetParent must detach before changing that field and insert
// after.
std::vector<std::unique_ptr<Object>>& Object::SiblingList() const {
    return m_Parent ? m_Parent->m_Children : m_Scene.m_Roots;
}

// The caller takes ownership and must put the object back in a list, or it is destroyed.
std::unique_ptr<Object> Object::DetachFromParent() {
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    if (parent == m_Parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this)))
        throw std::invalid_argument("cannot parent '" + Path() + "' under its own descendant");
    // Taken before the move, while the transform still hangs under the old parent.
    const Mat4 world = m_Transform.LocalToWorld();
    const Quat worldRotation = m_Transform.Rotation();
    std::unique_ptr<Object> self = DetachFromParent();
    m_Parent = parent;
    SiblingList().push_back(std::move(self));
    m_Transform.NoteReparent();
    if (keepWorldPlacement) {
        // With an unrotated, unscaled parent at x = 2, an object at world x = 5 gets local x = 3.
        const Mat4 local = parent ? parent->m_Transform.WorldToLocal() * world : world;
        m_Transform.SetLocalPosition(Vec3(local[3]));
        // Must precede the scale step, which reads the local rotation this produces.
        m_Transform.SetRotation(worldRotation);
        // Scale is what remains of the local matrix once rotation is taken out.
        const glm::mat3 scaled =
            glm::mat3_cast(glm::inverse(m_Transform.LocalRotation())) * glm::mat3(local);
        m_Transform.SetLocalScale({scaled[0][0], scaled[1][1], scaled[2][2]});
    }
    // Comes last because hooks may run here, and they should find the tree and transform settled.
    PropagateActivity();
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = m_Parent; o; o = o->m_Parent)
        if (o == &ancestor) return true;
    return false;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.push_back(child.get());
    return children;
}

std::size_t Object::SiblingIndex() const {
    const auto& siblings = SiblingList();
    return static_cast<std::size_t>(std::distance(
        siblings.begin(), std::find_if(siblings.begin(), siblings.end(),
                                       [this](const auto& o) { return o.get() == this; })));
}

void Object::SetSiblingIndex(std::size_t index) {
    std::unique_ptr<Object> self = DetachFromParent();
    auto& siblings = SiblingList();
    // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C, and any
    // index past the end means last.
    const std::size_t clamped = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), std::move(self));
}

Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty and "." parts stay on the current object, so "A//./B" equals "A/B" and an empty
        // path finds this object.
        if (name.empty() || name == ".") continue;
        const Object* next = nullptr;
        for (const auto& child : current->m_Children) {
            // The first child of that name wins; later namesakes are not tried if the rest of the
            // path fails.
            if (child->m_Name == name) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<Object*>(current);
}

std::string Object::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.m_Object = this;
    m_Components.push_back(std::move(component));
    m_Scene.Register(added);
    // While a batch is open, the component joins the last one instead of being refreshed now.
    if (!m_Scene.m_Batches.empty()) {
        added.m_AwaitingCreation = true;
        m_Scene.m_Batches.back().emplace_back(added);
    } else {
        added.Refresh();
    }
    return added;
}

}  // namespace Engine
