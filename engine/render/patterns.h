#pragma once

#include "engine/render/material.h"

namespace Engine {

/// How much lighter (up to 1) or darker (down to -1) a pattern is at a point of one repeat, in 0..1 each way.
float PatternShade(Pattern pattern, Vec2 point);

}  // namespace Engine
