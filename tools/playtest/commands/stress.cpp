/*
 * Plays at random, counts what is alive and measures performance, to show leaks and slow frames. A
 * benchmark lives in the session between its begin and end commands, so other commands can run
 * while it measures; the plain bench command does both around a timed run. Ending a bench also
 * takes the census of objects, tasks and tweens.
 */
#include <malloc.h>

#include "core/events/event_manager.h"
#include "tools/playtest/command.h"
#include "tools/playtest/monkey.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Playtest {
namespace {

void RunMonkey(Session& session, Arguments& arguments, Answer& answer) {
    const float seconds = arguments.Duration();
    // The members are initialised in this order, so the words must come as "stay hop". After "hop
    // stay", the second word is left over when End is called.
    const MonkeySettings settings{.stays = arguments.Accept("stay"), .hops = arguments.Accept("hop")};
    arguments.End();
    answer["taps"] = PlayAtRandom(session, seconds, settings);
}

/// Unlike the resident size, this falls again when memory is freed.
std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // The first figure counts bytes in use within malloc's arenas, the second those in blocks
    // mapped on their own; large allocations would be missed without it.
    return heap.uordblks + heap.hblkhd;
#endif
}

void CountWhatLives(Answer& answer) {
    int objects = 0;
    // Inactive objects count too, so those that are merely switched off still show in the total.
    Scenes::ForEachObject([&](Object&) { ++objects; }, Inactive::Include);
    answer["objects"] = objects;
    answer["tasks"] = Tasks::Count();
    answer["tweens"] = Tweens::Count();
}

void Census(Session&, Arguments&, Answer& answer) {
    CountWhatLives(answer);
    answer["listeners"] = TessarGame::Core::Runtime::EventManager::EventManager::Instance().DelegateLookupCount();
    answer["heap_kb"] = HeapBytes() / 1024;
}

void BeginBench(Session& session, Arguments& arguments, Answer&) {
    const bool draws = arguments.Accept("draw");
    arguments.End();
    if (draws) session.renderer().DrawOffscreen();  // shaders and uploads are no part of a frame's cost
    session.benchmark.emplace(draws);
}

void EndBench(Session& session, Arguments&, Answer& answer) {
    if (!session.benchmark) throw Failure("no bench has begun");
    const Benchmark finished = std::move(*session.benchmark);
    // Emptied before the report, so the session is ready for another bench whatever happens below.
    session.benchmark.reset();
    finished.Report(answer);
    CountWhatLives(answer);
}

void Bench(Session& session, Arguments& arguments, Answer& answer) {
    const float seconds = arguments.Duration();
    BeginBench(session, arguments, answer);
    // Runs for at least one fixed step, so that a bench of 0 seconds still has something to
    // measure.
    session.RunSeconds(std::max(seconds, Time::FixedDelta));
    EndBench(session, arguments, answer);
}

}  // namespace

Commands StressCommands() {
    return {
        {"monkey", "S [stay] [hop]", RunMonkey}, {"census", "", Census},      {"bench", "S [draw]", Bench},
        {"bench begin", "[draw]", BeginBench},   {"bench end", "", EndBench},
    };
}

}  // namespace Playtest
