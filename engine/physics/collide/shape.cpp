/*
 * Builds a collider's points, radius and face normals in world space, and answers touch and cast
 * queries on them. Each setter clears the shape first and takes the bounds last, from the finished
 * points, because `ForEachPiece` rejects by bounds before the exact tests run.
 */
#include "engine/physics/collide/shape.h"

#include "engine/physics/collider.h"

namespace Engine::Collide {
namespace {

/// Metres. What rests on a surface may be this far into it and still count as outside.
constexpr double RestingDepth = 1e-3;

}  // namespace

void Shape::Clear() {
    points.clear();
    faceNormals.clear();
    radius = 0;
    isTriangles = false;
}

void Shape::SetRound(Vec3 from, Vec3 to, float roundRadius) {
    Clear();
    points.push_back(from);
    if (to != from) points.push_back(to);
    radius = roundRadius;
    bounds = hull().bounds();
}

void Shape::SetBox(const Mat4& matrix) {
    Clear();
    points.reserve(8);
    faceNormals.reserve(6);
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f}) points.emplace_back(matrix * Vec4(x, y, z, 1));
        }
    }
    // The cross product of two columns stays perpendicular to their face even when the matrix
    // scales unevenly or shears. Adding both signs covers the opposite face and makes the
    // handedness irrelevant.
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 normal = Normalized(Cross(matrix[axis], matrix[(axis + 1) % 3]));
        AddFace(normal);
        AddFace(-normal);
    }
    bounds = hull().bounds();
}

void Shape::SetMesh(const CollisionMesh& mesh, const Mat4& matrix) {
    Clear();
    isTriangles = !mesh.isConvex();
    const auto& indices = mesh.indices();
    const auto place = [&](Vec3 vertex) { return Vec3(matrix * Vec4(vertex, 1)); };
    if (isTriangles) {
        // Shared vertices are repeated, so that every three points in a row form one piece.
        for (const std::uint32_t index : indices) points.push_back(place(mesh.vertices()[index]));
    } else {
        Vec3 middle;
        for (const Vec3& vertex : mesh.vertices()) middle += points.emplace_back(place(vertex));
        middle /= static_cast<float>(points.size());
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 corner = points[indices[i]];
            const Vec3 normal = Normalized(Cross(points[indices[i + 1]] - corner, points[indices[i + 2]] - corner));
            // The mean of the vertices lies inside a convex hull, so a normal that points towards
            // it is turned round, whatever the winding.
            AddFace(Dot(normal, corner - middle) < 0 ? -normal : normal);
        }
    }
    bounds = hull().bounds();
}

void Shape::AddFace(Vec3 normal) {
    // The triangles of one flat face share a normal: the twelve of a cube leave six.
    const auto same = [&](Vec3 known) { return Dot(known, normal) > 0.99999f; };
    if (normal != Vec3{} && std::ranges::none_of(faceNormals, same)) faceNormals.push_back(normal);
}

bool Shape::Touches(const Convex& other) const {
    bool touches = false;
    ForEachPiece(other.bounds(), [&](const Convex& piece) {
        // The visit cannot be stopped early, so the pieces after a hit are skipped here.
        if (touches) return;
        touches = Overlap(other, piece);
    });
    return touches;
}

std::optional<Impact> Shape::Cast(const Convex& moving, Vec3 motion) const {
    std::optional<Impact> first;
    ForEachPiece(Swept(moving.bounds(), motion), [&](const Convex& piece) {
        const auto impact = Sweep(moving, motion, piece);
        // A start 0.5 mm deep still counts as a touch, one 2 mm deep is ignored.
        if (!impact || impact->gap.distance < -RestingDepth) return;
        if (!first || impact->fraction < first->fraction) first = impact;
    });
    return first;
}

}  // namespace Engine::Collide
