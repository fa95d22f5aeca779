#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace Engine {

struct GpuMesh;

struct Vertex {
    Vec3 position;  // in the space of its part, if the renderer has parts
    Vec3 normal{0, 1, 0};
    Color color;
    Vec2 uv;
    std::uint8_t part = 0;    // which of the renderer's parts carries it
    bool keepsColor = false;  // tint and finish leave it alone: eyes, teeth
    float glow = 0;           // 0 lit as usual, 1 its full colour whatever the light
};

/// Triangles. `Cross(b - a, c - a)` points out of the front of each.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Geometry that never changes. It goes to the graphics card when it is first drawn.
class Mesh {
public:
    /// An index without a vertex, or a triangle without three indices, is a fault.
    explicit Mesh(MeshData data);

    const std::vector<Vertex>& vertices() const { return data.vertices; }
    const std::vector<std::uint32_t>& indices() const { return data.indices; }
    int triangleCount() const { return static_cast<int>(data.indices.size() / 3); }

    /// Around all the vertices as they are stored.
    const Bounds& bounds() const { return whole; }

    /// Around the vertices of each part.
    const std::vector<Bounds>& partBounds() const { return parts; }

private:
    friend class GpuStore;

    MeshData data;
    Bounds whole;
    std::vector<Bounds> parts;
    mutable std::weak_ptr<GpuMesh> uploaded;
};

/// Renderers that share one mesh are drawn in one call, so make each mesh once and keep it.
using SharedMesh = std::shared_ptr<const Mesh>;

inline SharedMesh MakeMesh(MeshData data) {
    return std::make_shared<const Mesh>(std::move(data));
}

}  // namespace Engine
