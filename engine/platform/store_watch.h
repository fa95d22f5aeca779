#pragma once

#include "engine/base/signal.h"

namespace Engine::Store {

/// Called after each flush that wrote to the file: what `All` holds then is what a kill would leave.
Signal<>& Flushed();

}  // namespace Engine::Store
