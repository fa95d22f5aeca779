/*
 * Fills the columns of a Recast height field with one collision shape. Triangles go to Recast's
 * own rasterizer one by one. A convex shape is described by planes that `PlanesOf` moves outwards,
 * and `ColumnAt` cuts the upright line through the middle of each cell against them. What is left
 * of the line becomes a span, and the plane that bounds it above decides through `Area` whether
 * its top can be walked on.
 */
#include "engine/nav/nav_voxels.h"

#include <recastnavigation/Recast.h>

namespace Engine {
namespace {

constexpr float Upright = 1e-4f;  // a normal with less of an upward part is a wall's
constexpr float Inset = 0.01f;    // of a cell: what ends on the line between two cells does not spill over it

struct Plane {
    Vec3 normal;
    float reach;
};

/// The part of an upright line that lies inside a solid.
struct Column {
    float bottom;
    float top;
    float topNormal = 1;  // its upward part
};

/// The faces of a solid, moved out by half a cell so that the thinnest wall still fills the cells that it crosses.
std::vector<Plane> PlanesOf(const Collide::Shape& shape, float cellSize) {
    std::vector<Vec3> normals = shape.faceNormals;
    // Flat faces do not describe a rounded shape, so 24 more directions bound it. The tilted ones
    // have an upward part of sin 40°, about 0.64, and a top bounded by one is judged by that.
    if (shape.radius > 0) {
        for (const float pitch : {-40.0f, 0.0f, 40.0f}) {
            for (float yaw = 0; yaw < 360; yaw += 45) normals.push_back(Euler(pitch, yaw, 0) * Axis::Forward);
        }
    }
    std::vector<Plane> planes;
    for (const Vec3& normal : normals) {
        // A cell's square reaches this far along the normal, so testing its middle tells whether
        // the solid meets the square. With cells of 0.25 m, a wall facing along x moves out by
        // 0.1225 m.
        const float margin = (std::abs(normal.x) + std::abs(normal.z)) * cellSize * (0.5f - Inset);
        planes.push_back({normal, static_cast<float>(shape.hull().Reach(normal)) + margin});
    }
    return planes;
}

std::optional<Column> ColumnAt(float x, float z, std::span<const Plane> planes, const Bounds& bounds) {
    Column column{bounds.min.y, Infinity};
    for (const auto& [normal, reach] : planes) {
        const float room = reach - normal.x * x - normal.z * z;
        if (normal.y < -Upright) {
            column.bottom = std::max(column.bottom, room / normal.y);
        } else if (normal.y <= Upright) {
            if (room < 0) return std::nullopt;
        } else if (room / normal.y < column.top) {
            column.top = room / normal.y;
            column.topNormal = normal.y;
        }
    }
    // Slopes that were moved out can meet above the solid's real top.
    column.top = std::min(column.top, bounds.max.y);
    // The slack keeps a flat solid, whose bottom and top may cross by a rounding error.
    return column.bottom <= column.top + Upright ? std::optional(column) : std::nullopt;
}

unsigned char Area(float upwardNormal, float flattestWall) {
    return upwardNormal >= flattestWall ? RC_WALKABLE_AREA : RC_NULL_AREA;
}

}  // namespace

void Voxelize(const Collide::Shape& shape, float flattestWall, int mergeCells, rcContext& context,
              rcHeightfield& field) {
    if (shape.isTriangles) {
        for (std::size_t i = 0; i < shape.points.size(); i += 3) {
            const Vec3 a = shape.points[i], b = shape.points[i + 1], c = shape.points[i + 2];
            // The sign is dropped, so the winding of a triangle does not matter.
            const auto area = Area(std::abs(Normalized(Cross(b - a, c - a)).y), flattestWall);
            rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field, mergeCells);
        }
        return;
    }

    const Vec3 origin{field.bmin[0], field.bmin[1], field.bmin[2]};
    const glm::ivec3 first = glm::floor((shape.bounds.min - origin) / field.cs + Inset);
    const glm::ivec3 last = glm::floor((shape.bounds.max - origin) / field.cs - Inset);
    const auto planes = PlanesOf(shape, field.cs);
    const auto level = [&](float y) { return std::clamp<float>((y - origin.y) / field.ch, 0, RC_SPAN_MAX_HEIGHT - 1); };
    for (int z = std::max(first.z, 0); z <= std::min(last.z, field.height - 1); ++z) {
        for (int x = std::max(first.x, 0); x <= std::min(last.x, field.width - 1); ++x) {
            const Vec3 middle = origin + (Vec3(x, 0, z) + 0.5f) * field.cs;
            const auto column = ColumnAt(middle.x, middle.z, planes, shape.bounds);
            if (!column || column->top < origin.y || column->bottom > field.bmax[1]) continue;
            // A span is at least one unit thick, however thin the solid: heights of 5.25 and 5.35
            // units both give 5, so the bottom drops to 4.
            const int top = std::max(static_cast<int>(std::lround(level(column->top))), 1);
            const int bottom = std::min(static_cast<int>(level(column->bottom)), top - 1);
            // A top above the field is no floor, but its span still blocks.
            const auto area = column->top > field.bmax[1] ? RC_NULL_AREA : Area(column->topNormal, flattestWall);
            rcAddSpan(&context, field, x, z, bottom, top, area, mergeCells);
        }
    }
}

}  // namespace Engine
