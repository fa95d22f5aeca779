#pragma once

#include <map>

#include "services/analytics/analytics_service.h"
#include "services/local/recent.h"

namespace Core {

/// An analytics service that is ready at once and keeps what it is told. The game's is `PerRun<LocalAnalytics>()`.
class LocalAnalytics : public TessarGame::Tracking::IAnalyticsService {
public:
    using Parameters = TessarGame::Tracking::AnalyticsParameters;

    struct Event {
        std::string name;
        Parameters parameters;
    };

    Recent<Event> events;
    std::map<std::string, std::string> userProperties;

    void CheckDependencies(Callback<bool, std::string> onChecked) override { onChecked(true, "Available"); }

    void LogEvent(std::string_view name, const Parameters& parameters) override {
        events.Add({std::string(name), parameters});
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        userProperties[std::string(name)] = value;
    }
};

}  // namespace Core
