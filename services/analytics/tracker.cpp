/*
 * Passes events, user properties and level results to the analytics service once it has reported
 * that it can be used. The constructor asks, and the answer opens the gate that TrackEvent and
 * TrackUserProperty check. The screen and level methods go through TrackEvent, so the same gate
 * holds for them.
 */
#include "services/analytics/tracker.h"

#include "services/analytics/tracking_manager.h"

namespace TessarGame::Tracking {

AnalyticsServiceTracker::AnalyticsServiceTracker(IAnalyticsService& service) : service(service) {
    service.CheckDependencies({this, &AnalyticsServiceTracker::OnChecked});
}

void AnalyticsServiceTracker::OnChecked(bool available, std::string status) {
    // The check is made once, in the constructor, so after a refusal this tracker drops everything
    // it is given.
    if (!available) return Log::Error("The analytics service is not available: {}", status);
    Log::Info("The analytics service is initialised");
    isAvailable = true;
    TrackingManager::Instance()->service_init = true;
}

void AnalyticsServiceTracker::TrackEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (isAvailable) service->LogEvent(name, parameters);
}

void AnalyticsServiceTracker::TrackUserProperty(std::string_view name, std::string_view value) {
    if (isAvailable) service->SetUserProperty(name, value);
}

void AnalyticsServiceTracker::TrackScreen(std::string_view screen) {
    TrackEvent("screen_view", {{"screen_name", screen}});
}

void AnalyticsServiceTracker::TrackLevelStart(int level) {
    // The level is sent as text, unlike the play time, which stays a whole number: level 12 goes
    // out as the string 12.
    TrackEvent("play_level", {{"level", std::to_string(level)}});
}

void AnalyticsServiceTracker::TrackLevelCompleted(int level, int playTime) {
    TrackEvent("finish_level", {{"level", std::to_string(level)}, {"play_time", playTime}});
}

void AnalyticsServiceTracker::TrackLevelFail(int level, int playTime) {
    TrackEvent("fail_level", {{"level", std::to_string(level)}, {"play_time", playTime}});
}

}  // namespace TessarGame::Tracking
