/*
 * Holds handles to the enabled cameras, which add and remove themselves, and sorts them only when
 * a draw order is asked for. Depth decides first, then the place in the scene tree, so the order
 * of enabling matters only for a complete tie.
 */
#include "engine/camera/CameraList.h"

#include <algorithm>
#include <cstddef>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"

namespace Engine {

namespace {

// Sibling indices from the root down: ordered as a walk of the scene meets the objects.
std::vector<std::size_t> ScenePosition(const Object& object) {
    // Collected from the object up, then reversed. The second child of the first root gives {0,
    // 1}; its parent's {0} is a prefix of that, compares as less and so draws first.
    std::vector<std::size_t> position;
    for (const Object* o = &object; o; o = o->Parent()) position.push_back(o->SiblingIndex());
    std::ranges::reverse(position);
    return position;
}

}  // namespace

CameraList& CameraList::Of(App& app) {
    if (auto* list = app.FindModule<CameraList>()) return *list;
    return app.Install(std::make_unique<CameraList>());
}

std::vector<Camera*> CameraList::InDrawOrder() const {
    struct Entry {
        Camera* Item;
        std::vector<std::size_t> Position;
    };
    std::vector<Entry> entries;
    for (const Handle<Camera>& handle : m_Cameras)
        if (Camera* camera = handle.Get()) entries.push_back({camera, {}});
    // A lone camera has nothing to be compared with, so the walk up its parents is skipped.
    if (entries.size() > 1)
        for (Entry& entry : entries) entry.Position = ScenePosition(entry.Item->GetObject());
    // Stable, so two cameras of equal depth on one object stay in the order they were enabled.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.Item->Depth != b.Item->Depth) return a.Item->Depth < b.Item->Depth;
        return a.Position < b.Position;
    });
    std::vector<Camera*> cameras;
    for (const Entry& entry : entries) cameras.push_back(entry.Item);
    return cameras;
}

void CameraList::Add(Camera& camera) {
    m_Cameras.emplace_back(&camera);
}

void CameraList::Remove(const Camera& camera) {
    // Also sweeps out handles whose camera is gone.
    std::erase_if(m_Cameras, [&](const Handle<Camera>& h) { return !h || h.Get() == &camera; });
}

}  // namespace Engine
