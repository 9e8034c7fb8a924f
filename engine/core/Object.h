#pragma once
// Scene objects: a name, an active flag, a layer, a tag, a transform, an ordered
// list of components and an ordered list of children. The scene owns the roots;
// each object owns its components and children.
//
// Look-ups: "in parents" starts at the object itself and walks up; "in children"
// includes the object and walks depth first in child order. By default both skip
// objects that are inactive in the hierarchy; none of them filters on a
// component's enabled flag.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

inline constexpr int LayerCount = 32;

class Object final : public HandleTarget {
public:
    ~Object() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // 0 to 31; other values throw std::invalid_argument.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Runs creation, enable and disable hooks of the subtree whose activity changes.
    void SetActive(bool active);

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Scene& GetScene() const { return m_Scene; }
    bool IsPendingDestroy() const { return m_PendingDestroy; }

    // Hierarchy.
    Object* Parent() const { return m_Parent; }
    // nullptr makes it a root. Keeping world placement recomputes the local values.
    void SetParent(Object* parent, bool keepWorldPlacement = true);
    bool IsChildOf(const Object& ancestor) const;
    std::size_t ChildCount() const { return m_Children.size(); }
    Object& Child(std::size_t index) const { return *m_Children.at(index); }
    std::vector<Object*> Children() const;
    std::size_t SiblingIndex() const;
    // Clamped to the sibling count.
    void SetSiblingIndex(std::size_t index);
    // Descendant by a relative path of names, "Body/Head"; "" or "." is the object.
    Object* Find(std::string_view path) const;
    // Names from the root down, for messages: "Level001/Zombies/Z1".
    std::string Path() const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    std::size_t ComponentCount() const { return m_Components.size(); }
    Component& ComponentAt(std::size_t index) const { return *m_Components.at(index); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_Components)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Object* o = this; o; o = o->m_Parent) {
            if (!includeInactive && !o->m_ActiveInHierarchy) continue;
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : m_Children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

private:
    friend class Scene;
    friend class Component;
    Object(Scene& scene, std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        for (const auto& c : m_Components)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        for (const auto& child : m_Children) child->CollectInChildren(found, includeInactive);
    }
    // Recomputes activity in the hierarchy below a change and runs the hooks.
    void PropagateActivity();
    std::unique_ptr<Object> DetachFromParent();
    std::vector<std::unique_ptr<Object>>& SiblingList() const;

    Scene& m_Scene;
    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_PendingDestroy = false;
    bool m_Destroying = false;
    bool m_Persistent = false;
    Transform m_Transform{*this, m_Scene};
    Object* m_Parent = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<Object>> m_Children;
};

}  // namespace Engine
