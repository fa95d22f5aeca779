#pragma once

#include "engine/game.h"

// Several of the framework's namespaces are named like their main class. `Core` opens them all, so that
// `namespace Fendly { using namespace Core; }` reaches the classes and never sees those namespaces.
// clang-format off
namespace TessarGame {
using namespace Engine;
namespace UI {}
namespace Core::Runtime {
namespace EventManager {}
namespace Extensions {}
namespace FSM {}
namespace Pool::FastPoolExtensions {}
namespace Process {}
namespace Singleton {}
namespace TickManager {}
namespace Utils {}
namespace WeightedRandomization {}
}  // namespace Core::Runtime
}  // namespace TessarGame
// clang-format on

namespace Core {
using namespace Engine;
using namespace TessarGame::UI;
using namespace TessarGame::Core::Runtime::EventManager;
using namespace TessarGame::Core::Runtime::Extensions;
using namespace TessarGame::Core::Runtime::FSM;
using namespace TessarGame::Core::Runtime::Pool;
using namespace TessarGame::Core::Runtime::Pool::FastPoolExtensions;
using namespace TessarGame::Core::Runtime::Process;
using namespace TessarGame::Core::Runtime::Singleton;
using namespace TessarGame::Core::Runtime::TickManager;
using namespace TessarGame::Core::Runtime::Utils;
using namespace TessarGame::Core::Runtime::WeightedRandomization;
}  // namespace Core
