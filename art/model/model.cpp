/*
 * Puts a model on an object and swaps it for another later, rebuilding the child objects that
 * carry its joints.
 */
#include "art/model/model.h"

#include <ranges>

namespace Art {

MeshRenderer& AddModel(Object& object, const Model& model, const Material& material) {
    auto& renderer = object.Add<MeshRenderer>(model.near, material);
    ShowModel(renderer, model);
    return renderer;
}

void ShowModel(MeshRenderer& renderer, const Model& model) {
    Object& object = renderer.object();
    // The first part is the renderer's own object, so it must survive; the joints after it are
    // children made here.
    for (const Ref<Transform>& joint : std::exchange(renderer.parts, {}) | std::views::drop(1))
        joint->object().Destroy();
    renderer.SetMesh(model.near);
    renderer.farMesh = model.far;
    if (!model.joints.empty()) renderer.parts.emplace_back(object);
    for (const Joint& joint : model.joints) renderer.parts.emplace_back(object.AddChild(joint.name, joint.pivot));
}

}  // namespace Art
