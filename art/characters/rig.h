#pragma once

#include <memory>
#include <string_view>

#include "art/characters/character.h"
#include "art/model/model.h"

/// The one skeleton that every character shares, and the clips and state machines that move it.
namespace Art::Rig {

/// Adds the joints below `model`. Returns those that carry shapes, in the order of a fitted mesh's parts.
std::vector<Ref<Transform>> AddJoints(Object& model);

/// Turns a mesh as the wardrobe writes it (right side only, each part about its own origin) into one for the joints.
SharedMesh Fit(const Mesh& written);

std::shared_ptr<const StateGraph> Graph(Moves moves);

/// Bends a figure at rest into one moment of a clip, for pictures, in which no animator runs.
void Strike(Object& model, std::string_view clip, float time = 0);

const ClipSet& Clips();

}  // namespace Art::Rig
