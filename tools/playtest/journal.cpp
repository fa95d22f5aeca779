/*
 * Gathers sounds as they start, but videos and analytics events only when Collect is called.
 * Entries of different kinds may therefore not stand in the order in which they happened.
 */
#include "tools/playtest/journal.h"

#include "engine/audio/audio.h"
#include "services/local/local_analytics.h"
#include "services/local/local_mediation.h"

namespace Playtest {

Journal::Journal() {
    Audio::Started().Add(this, [this](const AudioClip& clip) { entries.push_back({"sound", clip.name()}); });
}

void Journal::Collect() {
    for (const auto& placement : PerRun<Orl::Ads::LocalMediation>().placements.Take())
        entries.push_back({"video", placement});
    for (const auto& event : PerRun<Core::LocalAnalytics>().events.Take()) {
        auto& parameters = entries.emplace_back("analytics", event.name).parameters;
        for (const auto& [name, value] : event.parameters)
            std::visit([&](const auto& each) { parameters[name] = each; }, value);
    }
}

bool Journal::Has(std::string_view name) const {
    // Looks at entries of every kind, and sees videos and events only once collected.
    return std::ranges::find(entries, name, &Entry::name) != entries.end();
}

}  // namespace Playtest
