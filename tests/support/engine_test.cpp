/*
 * Gives tests a running engine that they step by frames, along with a log recorder and a
 * comparison of points. When a test ends, faults that nobody has taken make it fail.
 */
#include "tests/support/engine_test.h"

namespace Engine {

EngineTest::EngineTest() {
    Log::KeepOn();
}

EngineTest::~EngineTest() {
    // A test that causes a fault on purpose must take it from the list before it ends.
    for (const std::string& fault : Faults::Take()) ADD_FAILURE() << "fault: " << fault;
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime.RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded to the nearest frame, as cutting off could lose one to float error.
    RunFrames(RoundToInt(seconds / Time::FixedDelta));
}

Object& EngineTest::NewObject(std::string name, Vec3 position) {
    return Scenes::Current().Add(std::move(name), position);
}

LogCapture::LogCapture() {
    // Only lines written from here on are kept, so create the capture before the step to be
    // checked.
    Log::Written().Add(this, [this](Log::Level, std::string_view line) { lines.emplace_back(line); });
}

bool LogCapture::Has(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

::testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    // A distance equal to the tolerance still passes.
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                        actual.y, actual.z, tolerance, expected.x, expected.y,
                                                        expected.z);
}

}  // namespace Engine
