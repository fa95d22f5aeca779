/*
 * Filters log lines by level and by two switches, then passes the accepted ones to the listeners
 * of a signal. The setters, the filter and the signal share one `Settings` for the run.
 */
#include "engine/platform/log.h"

#include <cstdio>

#include "engine/base/per_run.h"
#include "engine/platform/build_kind.h"

namespace Engine::Log {
namespace {

struct Settings {
    Level threshold = Level::Info;
    bool enabled = true;
    bool keptOn = IsDevelopmentBuild();
    Signal<Level, std::string_view> written;
};

}  // namespace

void SetThreshold(Level level) {
    PerRun<Settings>().threshold = level;
}
void SetEnabled(bool enabled) {
    PerRun<Settings>().enabled = enabled;
}
void KeepOn(bool keep) {
    // In a development build this stays true even after `KeepOn(false)`.
    PerRun<Settings>().keptOn = keep || IsDevelopmentBuild();
}
bool Accepts(Level level) {
    const Settings& settings = PerRun<Settings>();
    return (settings.enabled || settings.keptOn) && level >= settings.threshold;
}
Signal<Level, std::string_view>& Written() {
    return PerRun<Settings>().written;
}

void Write(Level level, std::string_view line) {
    if (!Accepts(level)) return;
    if (IsDevelopmentBuild()) Print(line);
    Written()(level, line);
}

void Print(std::string_view line) {
    // A view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(stderr, "zibbits: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace Engine::Log
