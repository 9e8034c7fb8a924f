#pragma once
// Weak handles to objects and components: an index plus a generation into one
// table, so a handle whose target was destroyed reads as none and never dangles.
// Raw pointers from a look-up are for the current frame only; store handles.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

struct HandleId {
    uint32_t Index = 0;  // 0 is none
    uint32_t Generation = 0;
    friend bool operator==(HandleId, HandleId) = default;
};

// Base of everything a handle can point at. Registers itself on construction
// and retires its slot on destruction.
class HandleTarget {
public:
    HandleTarget();
    virtual ~HandleTarget();
    HandleTarget(const HandleTarget&) = delete;
    HandleTarget& operator=(const HandleTarget&) = delete;

    HandleId Id() const { return m_Id; }
    static HandleTarget* Resolve(HandleId id);

private:
    HandleId m_Id;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Id(target ? Base(target)->Id() : HandleId{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The target, or nullptr once it is destroyed.
    T* Get() const { return static_cast<T*>(HandleTarget::Resolve(m_Id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return m_Id.Index != 0; }
    void Reset() { m_Id = {}; }
    HandleId Id() const { return m_Id; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static const HandleTarget* Base(const T* target) { return target; }
    HandleId m_Id;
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
