#pragma once

#include <string>
#include <vector>

#include "art/art.h"
#include "engine/render/mesh_renderer.h"

namespace Art {

/// Where a moving part turns. The part's vertices are stored relative to the pivot.
struct Joint {
    std::string name;
    Vec3 pivot;
    bool mirrored = false;  // the twin of another joint: it turns the other way about Y and Z
};

/// What a `ModelBuilder` makes. Copies share the meshes.
struct Model {
    SharedMesh near;
    SharedMesh far;
    std::vector<Joint> joints;  // joint i carries part i + 1
    Bounds bounds;              // at rest
};

/// Shows the model at that object. If it has joints, each becomes a child and one of the renderer's parts.
MeshRenderer& AddModel(Object& object, const Model& model, const Material& material = {});

/// Makes a renderer that `AddModel` made, or one without parts, show another model.
void ShowModel(MeshRenderer& renderer, const Model& model);

}  // namespace Art
