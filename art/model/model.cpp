#include "art/model/model.h"

namespace Art {

MeshRenderer& AddModel(Object& object, const Model& model, const Material& material) {
    auto& renderer = object.Add<MeshRenderer>(model.near, material);
    renderer.farMesh = model.far;
    if (!model.joints.empty()) renderer.parts.emplace_back(object);
    for (const Joint& joint : model.joints) renderer.parts.emplace_back(object.AddChild(joint.name, joint.pivot));
    return renderer;
}

}  // namespace Art
