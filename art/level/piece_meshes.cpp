/*
 * Keeps one mesh for each key, so that pieces of equal shape share it, and hangs meshes on
 * objects.
 */
#include "art/level/piece_meshes.h"

#include <unordered_map>

#include "engine/render/mesh_renderer.h"

namespace Art::Level {
namespace {

struct Meshes : std::unordered_map<std::string, SharedMesh> {};

}  // namespace

SharedMesh CachedMesh(const std::string& key, const std::function<void(ModelBuilder&)>& build) {
    // A new key gets an empty entry, filled below. The reference stays good even if `build` adds
    // other keys, as an unordered_map does not move its elements.
    SharedMesh& mesh = PerRun<Meshes>()[key];
    if (!mesh) {
        ModelBuilder builder;
        build(builder);
        mesh = builder.BuildMesh();
    }
    return mesh;
}

std::size_t ReleaseUnusedMeshes() {
    // A count of one means that the cache is the last holder.
    return std::erase_if(PerRun<Meshes>(), [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::string KeyOf(Color color) {
    return fmt::format("{:.3f},{:.3f},{:.3f}", color.r, color.g, color.b);
}

MeshRenderer& Show(Object& object, SharedMesh mesh, const Material& material, Options options) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), material);
    renderer.isStatic = options.isStatic;
    renderer.castsShadow = options.castsShadow;
    return renderer;
}

}  // namespace Art::Level
