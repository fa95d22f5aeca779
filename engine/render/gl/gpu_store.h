#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/packing.h"
#include "engine/render/texture.h"

namespace Engine {

/// A vertex as the surface shader reads it.
struct GpuVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;  // w: glow
    Bytes4 color;
    Vec2 uv;
    Bytes4 extra;  // a model's: part, keeps colour. Scenery's: pattern, pattern strength

    /// Lays out the bound vertex array for a bound buffer of these.
    static void SetAttributes();
    static std::array<std::int8_t, 4> PackNormal(Vec3 normal, float glow);
};

struct GpuMesh {
    Gl::VertexArray layout;
    Gl::Buffer vertices, indices;
    std::vector<GpuVertex> packed;  // kept for bundling
    std::weak_ptr<const Mesh> source;
    int serial = 0;  // in the order of upload: sorts draws the same way in every run
};

struct GpuTexture {
    Gl::Texture id;
    std::weak_ptr<Texture> source;
};

/// Owns the graphics card's copies of meshes and textures, so that the originals need no context to live or die.
class GpuStore {
public:
    const GpuMesh& Upload(const SharedMesh& mesh);

    /// Also sends what has changed. It may rebind the active texture unit.
    GLuint Upload(const SharedTexture& texture);

    /// Frees the copies whose originals are gone.
    void Sweep();

private:
    static void Send(const Texture& texture, glm::ivec2 min, glm::ivec2 max);

    std::vector<std::shared_ptr<GpuMesh>> meshes;
    std::vector<std::shared_ptr<GpuTexture>> textures;
    int nextSerial = 0;
};

}  // namespace Engine
