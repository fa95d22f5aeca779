/*
 * Times frames one by one and sums them up on request. Each Measure runs one frame, draws it if
 * there is a renderer, and adds one entry to `costs`, whose size is therefore the number of frames
 * that Report divides by. Memory is read from the kernel at the moment of the report.
 */
#include "tools/playtest/benchmark.h"

#include <fstream>
#include <numeric>

#include "engine/platform/processor_time.h"
#include "tools/playtest/command.h"

namespace Playtest {
namespace {

/// One of the sizes that the kernel keeps for this process.
double Megabytes(std::string_view label) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != label) {
    }
    // If the label never turns up the stream has failed by now, and the result stays 0.
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

void Benchmark::Measure(Runtime& runtime, Renderer* renderer) {
    const auto began = std::chrono::steady_clock::now();
    const auto processBefore = ProcessorTime::OfProcess(), threadBefore = ProcessorTime::OfThread();
    runtime.RunFrame();
    // Taken before drawing, whose cost comes from the renderer's own `cpuMs`, so that it is not
    // counted twice.
    const Milliseconds playing = ProcessorTime::OfThread() - threadBefore;
    const FrameStats frame = renderer ? renderer->DrawOffscreen() : FrameStats{};
    onAllThreads += ProcessorTime::OfProcess() - processBefore;
    const Milliseconds took = std::chrono::steady_clock::now() - began;

    costs.push_back(playing.count() + frame.cpuMs);
    elapsed += took;
    longest = std::max(longest, took);
    busiest.drawCalls = std::max(busiest.drawCalls, frame.drawCalls);
    busiest.triangles = std::max(busiest.triangles, frame.triangles);
}

void Benchmark::Report(Answer& answer) const {
    if (costs.empty()) throw Failure("no frame has run");
    std::vector<double> sorted = costs;
    std::ranges::sort(sorted);
    const std::size_t frames = sorted.size();
    answer["cpu_ms_mean"] = ToJson(std::reduce(sorted.begin(), sorted.end()) / frames);
    // With 200 frames this is index 198, the second slowest; with 100 or fewer it is the slowest,
    // the same as the maximum.
    answer["cpu_ms_p99"] = ToJson(sorted[frames * 99 / 100]);
    answer["cpu_ms_max"] = ToJson(sorted.back());
    answer["all_threads_ms_mean"] = ToJson(onAllThreads.count() / frames);
    answer["wall_ms_max"] = ToJson(longest.count());
    answer["rss_mb"] = ToJson(Megabytes("VmRSS:"));
    answer["peak_mb"] = ToJson(Megabytes("VmHWM:"));
    if (!draws) return;
    answer["fps"] = ToJson(frames / std::chrono::duration<double>(elapsed).count());
    answer["draw_calls"] = busiest.drawCalls;
    answer["triangles"] = busiest.triangles;
}

}  // namespace Playtest
