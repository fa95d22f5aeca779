#pragma once

#include "modes/shared/shared.h"

namespace Vannoch {
using namespace Core;
}
