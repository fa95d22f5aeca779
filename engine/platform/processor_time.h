#pragma once

#include <chrono>

/// Time spent computing, for measurements: neither waiting nor a busy machine adds to it.
namespace Engine::ProcessorTime {

std::chrono::nanoseconds OfThread();

/// Of all the threads together, a software rasteriser's included.
std::chrono::nanoseconds OfProcess();

}  // namespace Engine::ProcessorTime
