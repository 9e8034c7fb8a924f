#pragma once
// Getters and setters of a transform property through an object handle, for
// the transform tweens: once the object is gone they read a zero value and
// write nothing, whatever calls them.

#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
std::function<T()> ReadFrom(Handle<Object> target, std::function<T(const Transform&)> read) {
    return [target, read = std::move(read)] {
        const Object* object = target.Get();
        return object ? read(object->GetTransform()) : T{};
    };
}

template <class T>
std::function<void(T)> WriteTo(Handle<Object> target, std::function<void(Transform&, T)> write) {
    return [target, write = std::move(write)](T value) {
        if (Object* object = target.Get()) write(object->GetTransform(), value);
    };
}

}  // namespace Engine
