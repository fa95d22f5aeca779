#pragma once

#include "hub/hub.h"

// Several pieces of the kit keep the name of the mode that first had them.
// clang-format off
namespace Kelvora { using namespace Common; }
namespace Lunvik { using namespace Common; }
namespace Ormund { using namespace Common; }
namespace Pavrel { using namespace Common; }
namespace Vannoch { using namespace Common; }
// clang-format on
