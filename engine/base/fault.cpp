/*
 * Collects the faults of a run. Guarded calls ReportCurrent from its catch block, which logs the
 * fault and adds it to the list that Take hands over and empties. The first FatalFault is also
 * kept apart, and every later report is then ignored.
 */
#include "engine/base/fault.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include <cxxabi.h>

#include "engine/base/per_run.h"
#include "engine/platform/log.h"

namespace Engine {
namespace {

/// A fault that repeats every frame must not fill the memory or the terminal.
constexpr std::size_t MostKept = 100;

struct Reported {
    std::vector<std::string> recent;
    std::optional<std::string> fatal;
};

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`. It gives null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void Faults::ReportCurrent(const std::type_info& culprit) noexcept {
    auto& reported = PerRun<Reported>();
    if (reported.fatal) return;  // what follows is only its echo
    std::string reason = "unknown exception";
    try {
        // Throws the current exception again to sort it by type, which works only while one is
        // being handled.
        throw;
    } catch (const FatalFault& fault) {
        reason = fault.what();
        reported.fatal = reason;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    // Until Take empties the list, an ordinary fault beyond the limit is neither kept nor logged;
    // a fatal one still is.
    if (reported.recent.size() >= MostKept && !reported.fatal) return;
    reported.recent.push_back(fmt::format("{} (in {})", reason, TypeName(culprit)));
    Log::Always("fault: {}", reported.recent.back());
}

std::vector<std::string> Faults::Take() {
    return std::exchange(PerRun<Reported>().recent, {});
}

const std::optional<std::string>& Faults::Fatal() {
    return PerRun<Reported>().fatal;
}

}  // namespace Engine
