#pragma once

#include "modes/shared/shared.h"

namespace Fendly {
using namespace Core;
}
