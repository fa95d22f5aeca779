/*
 * Reads the system's processor-time clocks for the calling thread and the whole process.
 */
#include "engine/platform/processor_time.h"

#include <ctime>

namespace Engine::ProcessorTime {
namespace {

std::chrono::nanoseconds Read(clockid_t clock) {
    // Starts at zero, so a clock that cannot be read gives 0.
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

std::chrono::nanoseconds OfThread() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

std::chrono::nanoseconds OfProcess() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

}  // namespace Engine::ProcessorTime
