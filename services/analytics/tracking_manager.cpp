/*
 * Hands each analytics call on to a list of trackers, which is kept together with the permission
 * to collect. Init builds the list from the configured types, and until then calls reach no
 * tracker. Events, user properties and level results go through Collect, which drops them while
 * collection is not allowed.
 */
#include "services/analytics/tracking_manager.h"

#include "services/analytics/tracker.h"

namespace TessarGame::Tracking {
namespace {

struct Collection {
    std::vector<std::unique_ptr<ITracker>> trackers;
    bool allowed = true;
};

// The arguments are passed on as constants and never moved, so each tracker receives the same
// values.
void TellAll(auto operation, const auto&... arguments) {
    for (const auto& tracker : PerRun<Collection>().trackers) std::invoke(operation, *tracker, arguments...);
}

void Collect(auto operation, const auto&... arguments) {
    if (TrackingManager::CanCollectUserData()) TellAll(operation, arguments...);
}

}  // namespace

void TrackingManager::Init() {
    Log::SetEnabled(false);
    auto& trackers = PerRun<Collection>().trackers;
    // Clearing first lets Init run again without a second tracker sending every event twice.
    trackers.clear();
    for (const TrackerType type : trackerTypes) {
        // Other configured types get no tracker and are passed over.
        if (type != TrackerType::AnalyticsService) continue;
        trackers.emplace_back(std::make_unique<AnalyticsServiceTracker>(*service))->Init();
    }
}

void TrackingManager::TrackEvent(std::string_view name, const AnalyticsParameters& parameters) {
    Collect(&ITracker::TrackEvent, name, parameters);
}

void TrackingManager::TrackUserProperty(std::string_view name, std::string_view value) {
    Collect(&ITracker::TrackUserProperty, name, value);
}

void TrackingManager::TrackLevelStart(int level) {
    Collect(&ITracker::TrackLevelStart, level);
}

void TrackingManager::TrackLevelCompleted(int level, int playTime) {
    Collect(&ITracker::TrackLevelCompleted, level, playTime);
}

void TrackingManager::TrackLevelFail(int level, int playTime) {
    Collect(&ITracker::TrackLevelFail, level, playTime);
}

void TrackingManager::TrackScreen(std::string_view screen) {
    TellAll(&ITracker::TrackScreen, screen);
}

bool TrackingManager::CanCollectUserData() {
    return PerRun<Collection>().allowed;
}

void TrackingManager::SetEnableUserDataCollected(bool enabled) {
    // The permission changes before the trackers are told, so one that asks CanCollectUserData
    // while being told gets the new answer.
    PerRun<Collection>().allowed = enabled;
    TellAll(&ITracker::SetCollectDataEnabled, enabled);
}

}  // namespace TessarGame::Tracking
