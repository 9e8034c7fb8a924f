#pragma once
// The cameras that are active and enabled, kept as they come and go, so that
// the draw order (and the listener of positioned sounds) is found without
// walking the scene: a crowd's dead make that walk thousands of objects long.

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Handle.h"

namespace Engine {

class Camera;

class CameraList final : public Module {
public:
    // The app's list, installed on first use.
    static CameraList& Of(App& app);

    // Lowest Depth first; equal depths keep scene order.
    std::vector<Camera*> InDrawOrder() const;

private:
    friend class Camera;
    void Add(Camera& camera);
    void Remove(const Camera& camera);

    std::vector<Handle<Camera>> m_Cameras;
};

}  // namespace Engine
