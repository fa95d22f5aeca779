/*
 * Keeps a stack of release functions, which PerRun fills and EndRun empties from the top.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace Engine::Detail {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

}  // namespace

void AtRunEnd(void (*release)()) {
    Releases().push_back(release);
}

void EndRun() {
    while (!Releases().empty()) {
        const auto release = Releases().back();
        // Removed before the call, as a release may itself add another.
        Releases().pop_back();
        release();
    }
}

}  // namespace Engine::Detail
