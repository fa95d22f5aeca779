#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/runtime.h"

namespace Engine {

/// The three screens that the game is looked at on, in pixels: a wide phone, a wider one and a tablet.
inline constexpr std::array<std::pair<int, int>, 3> Screens{{{1280, 720}, {2400, 1080}, {1024, 768}}};

/// A fresh engine for each test, with the log kept on. A fault that the test did not take with `Faults::Take` fails it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// A new root in the current scene.
    static Object& NewObject(std::string name = "Object", Vec3 position = {});

    Runtime runtime;

    /// An owner for the test's own tasks and callbacks.
    CancelToken owner;
};

/// Collects what is logged while it lives.
class LogCapture : public Owner {
public:
    LogCapture();

    /// Whether a line contained that text.
    bool Has(std::string_view text) const;

    std::vector<std::string> lines;
};

::testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace Engine
