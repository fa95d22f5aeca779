#pragma once

#include "core/singleton.h"
#include "services/analytics/analytics_service.h"

namespace TessarGame::Tracking {

/// There is no tracker for `OtherService`.
enum class TrackerType : std::uint8_t { AnalyticsService, OtherService };

/// Hands every analytics call to each tracker. The calls need no instance: before there is one they reach nobody.
///
///     TrackingManager::TrackEvent("rebirth_count", "count", std::to_string(rebirths));
class TrackingManager : public ::Core::Singleton<TrackingManager> {
public:
    static constexpr ::Core::SingletonAttribute Attribute{"TrackingManager", true};

    Ref<IAnalyticsService> service;
    std::vector<TrackerType> trackerTypes{TrackerType::AnalyticsService};
    bool service_init = false;  // the service has reported itself ready

    static void TrackEvent(std::string_view name, const AnalyticsParameters& parameters = {});

    static void TrackEvent(std::string_view name, std::string_view key, const auto& value) {
        TrackEvent(name, {{key, value}});
    }

    static void TrackEvent(std::string_view name, std::string_view key1, const auto& value1, std::string_view key2,
                           const auto& value2) {
        TrackEvent(name, {{key1, value1}, {key2, value2}});
    }

    static void TrackEvent(std::string_view name, std::string_view key1, const auto& value1, std::string_view key2,
                           const auto& value2, std::string_view key3, const auto& value3) {
        TrackEvent(name, {{key1, value1}, {key2, value2}, {key3, value3}});
    }

    static void TrackUserProperty(std::string_view name, std::string_view value);
    static void TrackLevelStart(int level);
    static void TrackLevelCompleted(int level, int playTime);
    static void TrackLevelFail(int level, int playTime);

    /// The one call that is sent even while collection is off.
    static void TrackScreen(std::string_view screen);

    static bool CanCollectUserData();
    static void SetEnableUserDataCollected(bool enabled);

private:
    void Init() override;
};

}  // namespace TessarGame::Tracking
