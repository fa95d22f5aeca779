#pragma once

#include "art/model/model.h"

namespace Art {

/// How a joint moves while its creature idles. A recipe chooses by the joint's name: `joint=Flap`.
NAMED_ENUM(JointMotion, std::uint8_t, Flap, Wave, Wag, Sway, Nod, Spin, Whirl, Roll, Hover, Flicker);

/// Poses a creature's body and joints for that moment, in seconds. One that stands on the ground hops and squashes;
/// one that is modelled clear of it floats.
void PoseIdle(MeshRenderer& body, const Model& model, float time);

}  // namespace Art
