#pragma once
// The built-in meshes on the GPU, one per MeshKind, sized as MeshRenderer.h says.

#include "engine/render/window/Gl.h"

#include <array>

#include "engine/render/MeshRenderer.h"

namespace Engine::Window {

class PrimitiveMeshes {
public:
    // Vertex attributes: position at location 0, normal at 1.
    PrimitiveMeshes();
    ~PrimitiveMeshes();
    PrimitiveMeshes(const PrimitiveMeshes&) = delete;
    PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;

    void Draw(MeshKind kind) const;

private:
    struct Gpu {
        GLuint Array = 0;
        GLuint Vertices = 0;
        GLuint Indices = 0;
        GLsizei Count = 0;
    };

    std::array<Gpu, 5> m_Meshes{};
};

}  // namespace Engine::Window
