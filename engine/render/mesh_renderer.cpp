/*
 * Keeps a mesh renderer's bounds and its place on the roster in step with its mesh, movement and
 * look.
 */
#include "engine/render/mesh_renderer.h"

namespace Engine {

MeshRenderer::MeshRenderer(SharedMesh mesh, Material material) : shape(std::move(mesh)) {
    SetMaterial(std::move(material));
}

void MeshRenderer::SetMesh(SharedMesh mesh) {
    shape = std::move(mesh);
    placedKnown = false;
    OnLookChanged();
}

Bounds MeshRenderer::bounds() const {
    if (!shape) return {};
    if (parts.empty()) {
        if (!placedKnown) placed = shape->bounds().Transformed(transform().matrix());
        placedKnown = true;
        return placed;
    }
    Bounds all;
    // Stops at the shorter list, as the mesh may use more or fewer parts than the renderer has.
    // Posed bounds are not cached, since parts move on their own.
    for (std::size_t i = 0; i < std::min(parts.size(), shape->partBounds().size()); ++i) {
        if (parts[i]) all.Include(shape->partBounds()[i].Transformed(parts[i]->matrix()));
    }
    return all;
}

void MeshRenderer::OnLookChanged() {
    if (!merged) return;
    // `merged` must be cleared before `Relist`, which lists only unmerged renderers.
    merged = isStatic = false;
    Relist();
}

void MeshRenderer::Relist() {
    const bool wanted = switchedOn && !merged;
    // `listed` remembers the last outcome, so repeated calls neither join nor leave twice.
    if (wanted == listed) return;
    wanted ? roster.Join(*this) : roster.Leave();
    listed = wanted;
}

void MeshRenderer::SetOutline(float metres, Color color) {
    outline = metres;
    outlineTint = color;
    OnLookChanged();
}

void Outline::Apply(float metres) {
    for (const auto& renderer : object().FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->SetOutline(metres, color);
    }
}

}  // namespace Engine
