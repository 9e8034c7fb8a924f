#pragma once
// The parts of one kind a level is placed with (its barrels, its buildings),
// looked up once per level and handed out while they last.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/levels/Level.h"

namespace Brisklet {

template <class T>
class LevelParts {
public:
    std::vector<const T*> Of(const Level& level) {
        if (m_Level.Get() != &level) {
            m_Level = const_cast<Level*>(&level);
            m_Parts.clear();
            for (T* part : level.GetObject().GetComponentsInChildren<T>())
                m_Parts.emplace_back(part);
        }
        std::vector<const T*> parts;
        for (const auto& part : m_Parts)
            if (part) parts.push_back(part.Get());
        return parts;
    }

private:
    Engine::Handle<Level> m_Level;
    std::vector<Engine::Handle<T>> m_Parts;
};

}  // namespace Brisklet
