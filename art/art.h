#pragma once

#include "engine/game.h"

namespace Art {
using namespace Engine;
}
