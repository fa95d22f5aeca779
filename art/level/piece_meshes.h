#pragma once

#include <functional>
#include <string>

#include "art/level/terrain.h"
#include "art/model/model_builder.h"

/// What the level pieces share among themselves; also for a mode that makes pieces of its own.
namespace Art::Level {

/// The mesh of that key, built the first time. The key must hold everything that `build` depends on.
SharedMesh CachedMesh(const std::string& key, const std::function<void(ModelBuilder&)>& build);

/// Drops the cached meshes that nothing else holds any more, for a mode that has left; a later use builds them
/// again. How many went.
std::size_t ReleaseUnusedMeshes();

/// A colour as a part of such a key.
std::string KeyOf(Color color);

MeshRenderer& Show(Object& object, SharedMesh mesh, const Material& material = {}, Options options = {});

}  // namespace Art::Level
