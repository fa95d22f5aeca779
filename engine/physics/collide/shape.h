#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collide/convex.h"

namespace Engine {
class CollisionMesh;
}

namespace Engine::Collide {

/// A collider's shape in world space: one convex piece, or one for each triangle of a mesh that is not convex.
struct Shape {
    std::vector<Vec3> points;
    float radius = 0;
    std::vector<Vec3> faceNormals;
    bool isTriangles = false;  // every three points are a piece
    Bounds bounds;

    /// A capsule; a sphere when its ends are the same.
    void SetRound(Vec3 from, Vec3 to, float roundRadius);

    /// The unit cube about the origin, moved by the matrix.
    void SetBox(const Mat4& matrix);
    void SetMesh(const CollisionMesh& mesh, const Mat4& matrix);

    /// All of it as one piece.
    Convex hull() const { return {points, radius, faceNormals}; }

    /// Visits the pieces that may reach into a region.
    template <class Visit>
    void ForEachPiece(const Bounds& region, Visit&& visit) const {
        if (!Intersect(bounds, region)) return;
        if (!isTriangles) return visit(hull());
        for (std::size_t i = 0; i < points.size(); i += 3) {
            const Convex triangle{{&points[i], 3}};
            if (Intersect(triangle.bounds(), region)) visit(triangle);
        }
    }

    bool Touches(const Convex& other) const;

    /// The first touch of something that moves and does not start inside.
    std::optional<Impact> Cast(const Convex& moving, Vec3 motion) const;

private:
    void Clear();
    void AddFace(Vec3 normal);
};

}  // namespace Engine::Collide
