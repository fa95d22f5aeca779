#pragma once

#include "hub/hub.h"

/// Mechanisms that several modes have in common.
namespace Shared {
using namespace Core;
}
