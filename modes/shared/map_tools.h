#pragma once

#include <string>

#include "hub/hub.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

/// Operations for scene recipes and the tools that prepare a map. Each works on an object and on all that is active
/// below it, parents first.
namespace Cobrin {

void AddTag(Engine::Object& root, const std::string& tag);

/// Gives every mesh that has no collider a box that fits what it draws.
void AddBoxColliders(Engine::Object& root);
/// The number of boxes taken away. They stop colliding at once, and leave at the end of the frame.
int DestroyAllBoxColliders(Engine::Object& root);

/// Gives every mesh that has no collider one of its own triangles.
void AddMesh(Engine::Object& root);
void DestroyMeshCollider(Engine::Object& root);

/// Puts them on the default layer.
void AddGroundLayer(Engine::Object& root);

/// Turns off what a mesh costs beyond being drawn, which is its shadow.
void Optimize(Engine::MeshRenderer& renderer);

}  // namespace Cobrin
