#pragma once

#include "services/analytics/analytics_service.h"

namespace TessarGame::Tracking {

/// One destination of the game's analytics.
class ITracker : public Owner {
public:
    virtual void Init() {}
    virtual void TrackScreen(std::string_view screen) = 0;
    virtual void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void TrackUserProperty(std::string_view name, std::string_view value) = 0;

    /// Only a notice: the manager itself holds back what may not be collected.
    virtual void SetCollectDataEnabled(bool /*enabled*/) {}
    virtual void TrackLevelStart(int level) = 0;
    virtual void TrackLevelCompleted(int level, int playTime) = 0;
    virtual void TrackLevelFail(int level, int playTime) = 0;
};

/// Sends to the analytics service. What comes before the service is ready is dropped, not queued.
class AnalyticsServiceTracker final : public ITracker {
public:
    explicit AnalyticsServiceTracker(IAnalyticsService& service);

    void TrackScreen(std::string_view screen) override;
    void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void TrackUserProperty(std::string_view name, std::string_view value) override;
    void TrackLevelStart(int level) override;
    void TrackLevelCompleted(int level, int playTime) override;
    void TrackLevelFail(int level, int playTime) override;

private:
    void OnChecked(bool available, std::string status);

    Ref<IAnalyticsService> service;
    bool isAvailable = false;
};

}  // namespace TessarGame::Tracking
