#pragma once

#include <string>

#include "hub/hub.h"

/// Operations for scene recipes. Each works on an object and on all that is active below it.
namespace Cobrin {
using namespace Engine;

void AddTag(Object& root, const std::string& tag);

/// Gives every mesh that has no collider a box that fits it.
void AddBoxColliders(Object& root);
void DestroyAllBoxColliders(Object& root);

/// Gives every mesh that has no collider one of its own triangles.
void AddMesh(Object& root);
void DestroyMeshCollider(Object& root);

/// Puts them on the default layer.
void AddGroundLayer(Object& root);

/// Turns off what a mesh costs beyond being drawn, which is its shadow: for that object's own mesh, and for every
/// mesh in a tree, inactive or not.
void Optimize(Object& object);
void OptimizeAll(Object& root);

}  // namespace Cobrin
