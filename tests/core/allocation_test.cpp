/*
 * Replaces the global `new` and `delete` to count allocations, then checks that a warmed-up frame
 * of ticks and raised events makes none. Two `Pacer`s raise an event on each tick, and both hear
 * it.
 */
#include <cstdlib>

#include "core/tick/tick_manager.h"
#include "engine/scene/world.h"
#include "tests/core/core_test.h"

// The sanitizer has its own allocator, and checks that its own `new` and `delete` are paired.
#if !__has_feature(address_sanitizer)
namespace {
int allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
void operator delete(void* memory) noexcept {
    // Memory from `malloc` must go back through `free`, so both forms of `delete` are replaced
    // along with `new`.
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Core {
namespace {

struct StepEvent {};

struct Pacer : TickableBehaviour {
    void OnWake() override {
        Listen<StepEvent>(this, [this] { ++heard; });
    }
    void OnTickableUpdated(float) override { Raise(StepEvent{}); }
    int heard = 0;
};

TEST_F(CoreTest, TicksAndRaisesAllocateNothing) {
    const Pacer& pacer = NewObject().Add<Pacer>();
    NewObject().Add<Pacer>();
    RunFrames();
    // The first frames may allocate. That the count is above zero proves that the counter works,
    // and it restarts from 0 here.
    ASSERT_GT(std::exchange(allocations, 0), 0);
    TheWorld().Update();
    TheWorld().FixedUpdate();
    EXPECT_EQ(allocations, 0);
    // Two raises in each of two ticks make 4, so the updates above really did tick and raise.
    EXPECT_EQ(pacer.heard, 4);
}

}  // namespace
}  // namespace Core
#endif
