#pragma once

#include "core/core.h"
#include "engine/scene/scene_loading.h"
#include "tests/support/engine_test.h"

namespace Core {

/// A fresh engine, its log, and a trace that the things under test write to.
class CoreTest : public EngineTest {
protected:
    /// What was traced since the last call.
    std::string Traced() { return std::exchange(trace, {}); }

    void LoadScene(std::function<void(Scene&)> recipe, LoadMode mode = LoadMode::Single) {
        Scenes::SetCatalogue({{.name = "Scene", .recipe = std::move(recipe)}});
        Scenes::Load("Scene", mode);
        RunFrames();
    }

    LogCapture log;
    std::string trace;
};

}  // namespace Core
