#pragma once

#include "engine/async/time.h"

namespace Engine {

/// One run of the engine. There is one at a time; when it ends, every scene and all `PerRun` state end with it.
class Runtime {
public:
    Runtime() = default;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Everything that happens in a frame but the drawing.
    void RunFrame(float realSeconds = Time::FixedDelta);
};

}  // namespace Engine
