/*
 * Builds the vertices and indices of the built-in shapes on the CPU, uploads them once and draws
 * them by kind. The round shapes come from a profile, a list of points and normals that Revolve
 * turns round the Y axis; AddDome supplies its curved parts. The constructor stores each shape at
 * the index equal to its MeshKind, and Draw looks it up by the same number. A GL context must be
 * current from construction to destruction.
 */
#include "engine/render/window/PrimitiveMeshes.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Window {
namespace {

struct Vertex {
    Vec3 Position;
    Vec3 Normal;
};

struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;

    uint32_t Next() const { return static_cast<uint32_t>(Vertices.size()); }
    // Two triangles sharing the diagonal a-c, so the corners must be given in order round the
    // edge.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Indices.insert(Indices.end(), {a, b, c, a, c, d});
    }
};

constexpr int Sides = 24;
constexpr int Rings = 16;

// Four vertices per face, 24 in all, because a corner shared by three faces needs three normals.
// Opposite faces list their corners in the same order and so wind opposite ways seen from outside;
// showing both needs face culling off, as SceneRenderer sets it.
MeshData Box() {
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            Vec3 normal(0);
            normal[axis] = sign;
            // The face's other two axes.
            const Vec3 s = axis == 0 ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
            const Vec3 t = axis == 1 ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
            const uint32_t first = mesh.Next();
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
                mesh.Vertices.push_back(
                    {normal * 0.5f + (s * corner.x + t * corner.y) * 0.5f, normal});
            mesh.Quad(first, first + 1, first + 2, first + 3);
        }
    }
    return mesh;
}

// Rings of a surface of revolution round +Y: each profile point is (radius, height, normal).
void Revolve(MeshData& mesh, const std::vector<std::pair<Vec2, Vec2>>& profile) {
    const uint32_t first = mesh.Next();
    for (const auto& [point, normal] : profile) {
        // Runs to Sides inclusive: the 25th vertex repeats the first after a full turn and closes
        // the seam.
        for (int side = 0; side <= Sides; ++side) {
            const float angle = glm::two_pi<float>() * static_cast<float>(side) / Sides;
            const Vec3 around(std::cos(angle), 0, std::sin(angle));
            mesh.Vertices.push_back({around * point.x + Vec3(0, point.y, 0),
                                     glm::normalize(around * normal.x + Vec3(0, normal.y, 0))});
        }
    }
    const uint32_t row = Sides + 1;
    for (uint32_t ring = 0; ring + 1 < profile.size(); ++ring)
        for (uint32_t side = 0; side < Sides; ++side) {
            // With first 0, ring 1 and side 3 give a = 28 and the quad 28, 53, 54, 29.
            const uint32_t a = first + ring * row + side;
            mesh.Quad(a, a + row, a + row + 1, a + 1);
        }
}

// Half a sphere of the radius about a centre height, bulging up (+1) or down (-1).
void AddDome(std::vector<std::pair<Vec2, Vec2>>& profile, float radius, float centre,
             float direction) {
    for (int ring = 0; ring <= Rings / 2; ++ring) {
        const float angle = glm::half_pi<float>() * static_cast<float>(ring) / (Rings / 2);
        // Both directions list their points from low to high: the lower dome from pole to equator,
        // the upper from equator to pole. Lower then upper thus makes one rising profile.
        const float along = direction > 0 ? angle : glm::half_pi<float>() - angle;
        const Vec2 normal(std::cos(along), direction * std::sin(along));
        profile.push_back({Vec2(normal.x * radius, centre + normal.y * radius), normal});
    }
}

MeshData Sphere() {
    std::vector<std::pair<Vec2, Vec2>> profile;
    AddDome(profile, 0.5f, 0, -1);
    AddDome(profile, 0.5f, 0, 1);
    MeshData mesh;
    Revolve(mesh, profile);
    return mesh;
}

// Moving the domes' centres apart stretches the band between their equators into the straight
// wall. The lowest point is at -0.5 - 0.5 = -1, the highest at 1.
MeshData Capsule() {
    std::vector<std::pair<Vec2, Vec2>> profile;
    AddDome(profile, 0.5f, -0.5f, -1);
    AddDome(profile, 0.5f, 0.5f, 1);
    MeshData mesh;
    Revolve(mesh, profile);
    return mesh;
}

// Wall, top and bottom are revolved separately so that each rim gets both a sideways and an
// upright normal and stays sharp.
MeshData Cylinder() {
    MeshData mesh;
    Revolve(mesh, {{{0.5f, -1}, {1, 0}}, {{0.5f, 1}, {1, 0}}});
    Revolve(mesh, {{{0, 1}, {0, 1}}, {{0.5f, 1}, {0, 1}}});
    Revolve(mesh, {{{0.5f, -1}, {0, -1}}, {{0, -1}, {0, -1}}});
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    for (const Vec2 corner : {Vec2(-5, -5), Vec2(-5, 5), Vec2(5, 5), Vec2(5, -5)})
        mesh.Vertices.push_back({Vec3(corner.x, 0, corner.y), Axis::Up});
    mesh.Quad(0, 1, 2, 3);
    return mesh;
}

MeshData Build(MeshKind kind) {
    switch (kind) {
        case MeshKind::Sphere:
            return Sphere();
        case MeshKind::Capsule:
            return Capsule();
        case MeshKind::Cylinder:
            return Cylinder();
        case MeshKind::Plane:
            return Plane();
        case MeshKind::Box:
            // Leaves the switch for the return below, which also serves a value outside the enum.
            break;
    }
    return Box();
}

}  // namespace

PrimitiveMeshes::PrimitiveMeshes() {
    for (std::size_t i = 0; i < m_Meshes.size(); ++i) {
        const MeshData data = Build(static_cast<MeshKind>(i));
        Gpu& gpu = m_Meshes[i];
        glGenVertexArrays(1, &gpu.Array);
        glGenBuffers(1, &gpu.Vertices);
        glGenBuffers(1, &gpu.Indices);
        glBindVertexArray(gpu.Array);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.Vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.Vertices.size() * sizeof(Vertex)),
                     data.Vertices.data(), GL_STATIC_DRAW);
        // The vertex array records this binding, so it must be made while the array is bound and
        // not undone before the array is unbound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.Indices.size() * sizeof(uint32_t)),
                     data.Indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, Normal)));
        glBindVertexArray(0);
        gpu.Count = static_cast<GLsizei>(data.Indices.size());
    }
}

PrimitiveMeshes::~PrimitiveMeshes() {
    for (Gpu& gpu : m_Meshes) {
        glDeleteBuffers(1, &gpu.Indices);
        glDeleteBuffers(1, &gpu.Vertices);
        glDeleteVertexArrays(1, &gpu.Array);
    }
}

void PrimitiveMeshes::Draw(MeshKind kind) const {
    const Gpu& gpu = m_Meshes.at(static_cast<std::size_t>(kind));
    glBindVertexArray(gpu.Array);
    glDrawElements(GL_TRIANGLES, gpu.Count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace Engine::Window
