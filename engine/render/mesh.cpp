/*
 * Checks a mesh's triangles, then measures boxes around the whole and each part.
 */
#include "engine/render/mesh.h"

#include "engine/base/fault.h"

namespace Engine {

Mesh::Mesh(MeshData source) : data(std::move(source)) {
    const auto isMissing = [&](std::uint32_t index) { return index >= data.vertices.size(); };
    if (data.indices.size() % 3 != 0 || std::ranges::any_of(data.indices, isMissing)) {
        throw Fault("a mesh's indices do not make triangles of its vertices");
    }
    for (const Vertex& vertex : data.vertices) {
        // Grows to the highest part seen: a first vertex of part 3 makes four boxes, the unused
        // ones left empty.
        if (vertex.part >= parts.size()) parts.resize(vertex.part + 1);
        parts[vertex.part].Include(vertex.position);
        whole.Include(vertex.position);
    }
}

}  // namespace Engine
