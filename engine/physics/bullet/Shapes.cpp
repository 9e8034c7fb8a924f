/*
 * Turns collider geometry into the Bullet shape for its kind. Boxes, spheres and capsules stand
 * alone, while a mesh comes with its own copy of the triangles, which must live as long as the
 * shape, so BuiltShape holds them together.
 */
#include "engine/physics/bullet/Shapes.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>

#include "engine/physics/bullet/Convert.h"

namespace Engine {

namespace {

// Bullet keeps a margin inside boxes; it must stay below the box's own size.
constexpr float BoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> CapsuleShape(const ColliderGeometry& g) {
    // Bullet's height covers only the straight part between the caps: HalfLength 0.5 and Radius
    // 0.3 give height 1 and 1.6 overall.
    const float height = 2 * g.HalfLength;
    switch (g.Axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(g.Radius, height);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(g.Radius, height);
        default:
            return std::make_unique<btCapsuleShape>(g.Radius, height);
    }
}

BuiltShape MeshShape(const ColliderGeometry& g) {
    BuiltShape built;
    const std::size_t triangles = g.Indices->size() / 3;
    // Caught early because the code below takes the address of the first vertex.
    if (triangles == 0 || g.Vertices->empty()) {
        built.Shape = std::make_unique<btEmptyShape>();
        return built;
    }
    built.MeshIndices.assign(g.Indices->begin(), g.Indices->end());
    built.MeshVertices.assign(g.Vertices->begin(), g.Vertices->end());
    // Bullet keeps pointers into these vectors, so they must not be resized afterwards. Moving
    // BuiltShape is fine, as the buffers stay put.
    built.MeshData = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(triangles), built.MeshIndices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(built.MeshVertices.size()), &built.MeshVertices[0].x,
        static_cast<int>(sizeof(Vec3)));
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(built.MeshData.get(), true);
    // The tree is built over unscaled vertices and the wrapper applies the scale. It only points
    // at the inner mesh, which is why that is stored too.
    built.Shape = std::make_unique<btScaledBvhTriangleMeshShape>(mesh.get(), ToBullet(g.Scale));
    built.MeshShape = std::move(mesh);
    return built;
}

}  // namespace

BuiltShape BuildShape(const ColliderGeometry& g) {
    BuiltShape built;
    switch (g.Kind) {
        case ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(g.HalfExtents));
            const float smallest = std::min({g.HalfExtents.x, g.HalfExtents.y, g.HalfExtents.z});
            // A smallest half extent of 0.05 gives a margin of 0.025; from 0.08 up it is 0.04.
            box->setMargin(std::min(BoxMargin, smallest * 0.5f));
            built.Shape = std::move(box);
            break;
        }
        case ShapeKind::Sphere:
            built.Shape = std::make_unique<btSphereShape>(g.Radius);
            break;
        case ShapeKind::Capsule:
            // Without a straight part a capsule is just a sphere.
            built.Shape =
                g.HalfLength > 0 ? CapsuleShape(g) : std::make_unique<btSphereShape>(g.Radius);
            break;
        case ShapeKind::Mesh:
            return MeshShape(g);
    }
    return built;
}

}  // namespace Engine
