#pragma once
// The scene's layer-collision matrix, as authored: pairs of layers whose
// colliders pass through each other (no contacts, no trigger calls). Queries
// are not affected; they filter by their own layer masks. The pairs are turned
// off when the component is created and turned back on when it is destroyed,
// so the next scene starts from the world's matrix as it was.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

template <class T>
class ComponentType;
template <class R>
class RecordType;

// Two layers, 0..31 (either order; A may equal B).
struct LayerPair {
    int32_t A = 0;
    int32_t B = 0;

    static void Describe(RecordType<LayerPair>& type);
};

class PhysicsSettings final : public Component {
public:
    std::vector<LayerPair> IgnoredLayerPairs;

    // Before the scene's bodies, so no contact of an ignored pair is ever made.
    int CreationOrder() const override { return -2000; }

    static void Describe(ComponentType<PhysicsSettings>& type);

protected:
    // A pair naming no layer is logged as an error and skipped.
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The pairs this component turned off, to turn back on.
    std::vector<std::pair<int, int>> m_Turned;
};

}  // namespace Engine
