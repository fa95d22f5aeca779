#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

/// A mistake in game code or wiring. It abandons the callback that is running; the game goes on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A fault that the game cannot go on from, such as a broken data file.
class FatalFault : public Fault {
public:
    using Fault::Fault;
};

/// The readable name of a type, with its namespace.
std::string TypeName(const std::type_info& type);

namespace Faults {

/// Records the exception that is being handled. `culprit` is the type whose code was running.
void ReportCurrent(const std::type_info& culprit) noexcept;

/// The faults reported since the last call, oldest first.
std::vector<std::string> Take();

/// The first fatal fault of this run, if there was one.
const std::optional<std::string>& Fatal();

}  // namespace Faults

/// Runs one callback of `culprit`. Whatever escapes from it is reported and goes no further.
template <class Action>
void Guarded(const std::type_info& culprit, Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Faults::ReportCurrent(culprit);
    }
}

}  // namespace Engine
