#pragma once

#include "modes/shared/shared.h"

namespace Kelvora {
using namespace Core;
}
