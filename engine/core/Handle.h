#pragma once
// Weak handles to objects and components. Every target owns a small anchor that
// outlives it for as long as handles point at it; the target clears the anchor
// when it dies, so a handle whose target was destroyed reads as none and never
// dangles. Nothing is shared between apps: each target carries its own anchor,
// and ids are handed out by the scene the target joins.
// Raw pointers from a look-up are for the current frame only; store handles.
// Handles belong to their app's thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class HandleTarget;

// A target's identity within its app: unique for the app's life, 0 until the
// target joins a scene (objects at creation, components when added).
struct HandleId {
    uint64_t Value = 0;
    friend bool operator==(HandleId, HandleId) = default;
    friend auto operator<=>(HandleId, HandleId) = default;
};

// A counted reference to a target's anchor.
class AnchorRef {
public:
    AnchorRef() = default;
    AnchorRef(const AnchorRef& other) : m_Anchor(other.m_Anchor) { Retain(); }
    AnchorRef(AnchorRef&& other) noexcept : m_Anchor(std::exchange(other.m_Anchor, nullptr)) {}
    AnchorRef& operator=(AnchorRef other) noexcept {
        std::swap(m_Anchor, other.m_Anchor);
        return *this;
    }
    ~AnchorRef() { Release(); }

    HandleTarget* Target() const { return m_Anchor ? m_Anchor->Target : nullptr; }
    bool IsSet() const { return m_Anchor != nullptr; }
    friend bool operator==(const AnchorRef& a, const AnchorRef& b) {
        return a.m_Anchor == b.m_Anchor;
    }

private:
    friend class HandleTarget;
    struct Anchor {
        HandleTarget* Target;
        uint32_t Refs;
    };
    explicit AnchorRef(Anchor* adopted) : m_Anchor(adopted) {}
    void Retain() const {
        if (m_Anchor) ++m_Anchor->Refs;
    }
    void Release() {
        if (m_Anchor && --m_Anchor->Refs == 0) delete m_Anchor;
        m_Anchor = nullptr;
    }
    Anchor* m_Anchor = nullptr;
};

// Base of everything a handle can point at.
class HandleTarget {
public:
    HandleTarget() : m_Anchor(new AnchorRef::Anchor{this, 1}) {}
    virtual ~HandleTarget() { m_Anchor.m_Anchor->Target = nullptr; }
    HandleTarget(const HandleTarget&) = delete;
    HandleTarget& operator=(const HandleTarget&) = delete;

    HandleId Id() const { return m_Id; }
    const AnchorRef& Anchor() const { return m_Anchor; }

private:
    friend class Scene;
    AnchorRef m_Anchor;
    HandleId m_Id;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) m_Anchor = Base(target)->Anchor();
    }
    Handle(T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The target, or nullptr once it is destroyed.
    T* Get() const { return static_cast<T*>(m_Anchor.Target()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return m_Anchor.Target() != nullptr; }
    // Whether it was ever given a target (that may be gone now).
    bool IsSet() const { return m_Anchor.IsSet(); }
    void Reset() { m_Anchor = {}; }
    // Whether both were given the same target (alive or not).
    bool SameTarget(const Handle& other) const { return m_Anchor == other.m_Anchor; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static const HandleTarget* Base(const T* target) { return target; }
    AnchorRef m_Anchor;
};

// Handles to every element of an owning list, for walks whose steps may change it.
template <class T>
std::vector<Handle<T>> HandlesOf(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<Handle<T>> handles;
    handles.reserve(owned.size());
    for (const auto& item : owned) handles.emplace_back(item.get());
    return handles;
}

}  // namespace Engine
