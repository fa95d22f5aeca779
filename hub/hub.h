#pragma once

#include "art/art.h"
#include "core/core.h"

/// The hub, and everything that it offers to the modes.
namespace Common {
using namespace Engine;
using namespace Core;
}  // namespace Common
